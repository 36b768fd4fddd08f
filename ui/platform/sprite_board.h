// The sprite board "棋盘": the board picture with piece and marker sprites on it, which can slide
// a sprite along a straight path by itself and tells when it has arrived.
#pragma once

#include <QGraphicsView>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace xq {

class SpriteBoard : public QGraphicsView {
    Q_OBJECT

  public:
    // The time slides are measured by, in milliseconds from any fixed start.
    using Clock = std::function<qint64()>;

    // One display frame at 60 Hz: a sliding sprite takes at most one step per frame.
    static constexpr int FrameMs = 16;

    // `boardSize` is the board picture's size in logical pixels, and so the view's.
    explicit SpriteBoard(QSize boardSize, QWidget* parent = nullptr);
    ~SpriteBoard() override;

    void setBoardPicture(const QPixmap& picture);
    // A template holds one picture; sprites made from it start on its layer.
    void registerTemplate(const QString& name, const QPixmap& picture, int layer = 0);
    bool hasTemplate(const QString& name) const { return templates_.contains(name); }

    // Returns a new positive handle, or 0 for an unknown template.
    int createSprite(const QString& templateName, int x, int y);
    void destroySprite(int handle);
    void destroyAllSprites();  // raises no autoMoveStopped for sprites that were sliding
    // Draws the sprite over every other sprite of that layer; higher layers cover lower ones.
    void setSpriteLayer(int handle, int layer);
    void setSpritePosition(int handle, int x, int y);
    int spriteLeft(int handle) const;
    int spriteTop(int handle) const;

    // Slides the sprite along path = {0, dx, dy} (one straight segment from where it stands),
    // linearly, one step of at most `step` pixels per display frame. `intervalMs` is the
    // shortest time between steps; steps never come faster than the frames, so the pace is
    // `step` pixels per max(intervalMs, FrameMs) ms (4, 1: 250 px/s). Returns at once;
    // autoMoveStopped follows, once, on arrival.
    void startAutoMove(int handle, int step, int intervalMs, const int path[3]);

    // What tests and tools look at.
    const QPixmap& boardPicture() const { return boardPicture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    QString spriteTemplate(int handle) const;
    int spriteLayer(int handle) const;
    bool isSliding(int handle) const;
    QList<int> spriteHandles() const;
    // Lets tests skip the wait: every running slide ends now (its event still follows).
    void finishRunningMoves();
    // Lets tests set the time: slides started from then on are measured by `clock`.
    void setClock(Clock clock);
    // For tests: the frame the frame timer would give now; nothing when no sprite slides.
    void deliverFrame();

  signals:
    void autoMoveStopped(int handle);
    // A press of the left or right button, in board pixels; a quick second press (a double
    // click) counts as a press too.
    void pressed(int x, int y);

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    struct Template {
        QPixmap picture;
        int layer = 0;
    };
    struct Slide {
        QPointF start;
        QPointF direction;  // unit length
        double length = 0;
        double travelled = 0;
        double pixelsPerMs = 0;
        double step = 0;
        qint64 startMs = 0;
    };
    struct Sprite {
        QGraphicsPixmapItem* item = nullptr;
        QString templateName;
        int layer = 0;
        bool sliding = false;
        Slide slide;
    };

    Sprite* find(int handle);
    const Sprite* find(int handle) const;
    void reportPress(QMouseEvent* event);
    void advanceSlides();
    void stopSlide(Sprite& sprite);
    void arrive(int handle, Sprite& sprite);
    bool anySliding() const;

    QSize boardSize_;
    QGraphicsScene* scene_;
    QPixmap boardPicture_;
    QHash<QString, Template> templates_;
    std::map<int, Sprite> sprites_;
    int lastHandle_ = 0;
    qreal stackOrder_ = 0;  // later raises draw over earlier ones within a layer
    Clock clock_;
    QTimer frames_;
};

}  // namespace xq
