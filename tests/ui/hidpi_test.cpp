// The window on a screen scaled by 2 (this program runs under QT_SCALE_FACTOR=2): the pictures,
// made at twice their logical size, are drawn pixel for pixel, not stretched from a smaller one.
#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>

#include <cstdlib>

#include "ui/sprite_templates.h"
#include "window_fixture.h"

namespace xq::testing {
namespace {

constexpr int Ratio = 2;

QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const char* path) {
    return QImage(QString::fromUtf8(path)).convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between `shot` at `origin` and the opaque
// pixels of `picture` (a transparent or half-covered pixel shows what lies under it).
int largestDifferenceOnOpaquePixels(const QImage& shot, QPoint origin, const QImage& picture) {
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            if (qAlpha(want) != 255) continue;
            const QRgb got = shot.pixel(origin + QPoint(x, y));
            largest = std::max({largest, std::abs(qRed(got) - qRed(want)),
                                std::abs(qGreen(got) - qGreen(want)),
                                std::abs(qBlue(got) - qBlue(want))});
        }
    return largest;
}

double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

class HighDpiTest : public WindowTest {
  protected:
    HighDpiTest() { pressNewGame(); }
};

TEST_F(HighDpiTest, theScreenIsScaledByTwo) {
    ASSERT_EQ(window.devicePixelRatio(), Ratio) << "run this program with QT_SCALE_FACTOR=2";
    EXPECT_EQ(board().size(), QSize(521, 577));  // the layout keeps its logical pixels
}

TEST_F(HighDpiTest, boardAndSpritePicturesCarryTheirPixelRatio) {
    EXPECT_EQ(board().boardPicture().devicePixelRatio(), Ratio);
    EXPECT_EQ(board().boardPicture().deviceIndependentSize(), QSizeF(521, 577));
    int sprites = 0;
    for (QGraphicsItem* item : board().scene()->items()) {
        auto* sprite = dynamic_cast<QGraphicsPixmapItem*>(item);
        if (!sprite) continue;
        ++sprites;
        EXPECT_EQ(sprite->pixmap().devicePixelRatio(), Ratio);
        EXPECT_EQ(sprite->boundingRect().size(), QSizeF(57, 57));
    }
    EXPECT_EQ(sprites, 32);
}

// The river, where no piece stands at the start: the grab is the board picture itself, and far
// from what a 521 x 577 picture stretched to the screen would show.
TEST_F(HighDpiTest, boardIsDrawnFromItsFullPicture) {
    const QImage shot = argb(board().grab());
    ASSERT_EQ(shot.size(), QSize(521 * Ratio, 577 * Ratio));
    const QRect river(150 * Ratio, 262 * Ratio, 220 * Ratio, 52 * Ratio);
    const QImage picture = resourceImage(":/images/board.png");
    EXPECT_LE(largestDifferenceOnOpaquePixels(shot.copy(river), QPoint(0, 0), picture.copy(river)),
              1);

    const QImage stretched =
        picture.scaled(521, 577, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(meanDifference(shot.copy(river), stretched.copy(river)), 2.0);
}

// The Red King stands at (231, 516): its disc is its picture pixel for pixel.
TEST_F(HighDpiTest, piecesAreDrawnFromTheirFullPictures) {
    const QImage shot = argb(board().grab());
    EXPECT_LE(largestDifferenceOnOpaquePixels(shot, QPoint(231, 516) * Ratio,
                                              resourceImage(":/images/pieces/red_king.png")),
              1);
}

// The skin's tick, also made at twice its size, shows 1:1 in the checked box.
TEST_F(HighDpiTest, tickOfACheckedBoxIsDrawnFromItsFullPicture) {
    auto* box = control<QCheckBox>("电脑执黑");
    box->setChecked(true);
    const QImage shot = argb(box->grab());
    const QImage tick =
        resourceImage(box->isEnabled() ? ":/images/tick.png" : ":/images/tick_disabled.png");
    int best = 255;
    for (int y = 0; y + tick.height() <= shot.height(); ++y)
        for (int x = 0; x + tick.width() <= shot.width(); ++x)
            best = std::min(best, largestDifferenceOnOpaquePixels(shot, QPoint(x, y), tick));
    EXPECT_LE(best, 1);
}

}  // namespace
}  // namespace xq::testing
