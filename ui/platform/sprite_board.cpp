#include "ui/platform/sprite_board.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace xq {

namespace {

// A sprite's z value: its layer first, then the order in which it was put on that layer.
constexpr qreal LayerSpan = 1e6;

SpriteBoard::Clock steadyClock() {
    QElapsedTimer timer;
    timer.start();
    return [timer] { return timer.elapsed(); };
}

}  // namespace

SpriteBoard::SpriteBoard(QSize boardSize, QWidget* parent)
    : QGraphicsView(parent),
      boardSize_(boardSize),
      scene_(new QGraphicsScene(this)),
      clock_(steadyClock()) {
    scene_->setSceneRect(QRectF(QPointF(0, 0), boardSize_));
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);  // a few dozen sprites, often moving
    setScene(scene_);
    setFixedSize(boardSize_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCacheMode(QGraphicsView::CacheBackground);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);

    // Runs only while something slides; precise, so that the steps keep an even pace.
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(FrameMs);
    connect(&frames_, &QTimer::timeout, this, &SpriteBoard::advanceSlides);
}

SpriteBoard::~SpriteBoard() = default;

void SpriteBoard::setBoardPicture(const QPixmap& picture) {
    boardPicture_ = picture;
    resetCachedContent();
    viewport()->update();
}

void SpriteBoard::registerTemplate(const QString& name, const QPixmap& picture, int layer) {
    templates_.insert(name, Template{picture, layer});
}

int SpriteBoard::createSprite(const QString& templateName, int x, int y) {
    auto found = templates_.constFind(templateName);
    if (found == templates_.constEnd()) return 0;
    auto* item = scene_->addPixmap(found->picture);
    item->setTransformationMode(Qt::SmoothTransformation);
    item->setPos(x, y);
    item->setZValue(found->layer * LayerSpan + ++stackOrder_);
    const int handle = ++lastHandle_;
    sprites_.emplace(handle, Sprite{item, templateName, found->layer, false, Slide{}});
    return handle;
}

void SpriteBoard::destroySprite(int handle) {
    auto it = sprites_.find(handle);
    if (it == sprites_.end()) return;
    stopSlide(it->second);
    delete it->second.item;
    sprites_.erase(it);
}

void SpriteBoard::destroyAllSprites() {
    for (auto& [handle, sprite] : sprites_) {
        stopSlide(sprite);
        delete sprite.item;
    }
    sprites_.clear();
}

void SpriteBoard::setSpriteLayer(int handle, int layer) {
    if (Sprite* sprite = find(handle)) {
        sprite->layer = layer;
        sprite->item->setZValue(layer * LayerSpan + ++stackOrder_);
    }
}

void SpriteBoard::setSpritePosition(int handle, int x, int y) {
    if (Sprite* sprite = find(handle)) {
        stopSlide(*sprite);
        sprite->item->setPos(x, y);
    }
}

int SpriteBoard::spriteLeft(int handle) const {
    const Sprite* sprite = find(handle);
    return sprite ? static_cast<int>(std::lround(sprite->item->x())) : 0;
}

int SpriteBoard::spriteTop(int handle) const {
    const Sprite* sprite = find(handle);
    return sprite ? static_cast<int>(std::lround(sprite->item->y())) : 0;
}

void SpriteBoard::startAutoMove(int handle, int step, int intervalMs, const int path[3]) {
    Sprite* sprite = find(handle);
    if (!sprite) {
        // Nothing can slide, but whoever waits for the arrival must still hear of it.
        QMetaObject::invokeMethod(
            this, [this, handle] { emit autoMoveStopped(handle); }, Qt::QueuedConnection);
        return;
    }
    Slide& slide = sprite->slide;
    slide.start = sprite->item->pos();
    slide.length = std::hypot(path[1], path[2]);
    slide.direction = slide.length > 0 ? QPointF(path[1], path[2]) / slide.length : QPointF(0, 0);
    slide.travelled = 0;
    slide.step = std::max(1, step);
    // Steps never come faster than the frames, however short the interval asked for.
    slide.pixelsPerMs = slide.step / std::max(intervalMs, FrameMs);
    slide.startMs = clock_();
    sprite->sliding = true;
    // Even an empty path arrives on a frame, so always after this call has returned.
    if (!frames_.isActive()) frames_.start();
}

void SpriteBoard::advanceSlides() {
    const qint64 now = clock_();
    for (auto& [handle, sprite] : sprites_) {
        if (!sprite.sliding) continue;
        Slide& slide = sprite.slide;
        // Where the pace says the sprite should be, but never more than one step further: a
        // late frame slows the slide down rather than making it jump.
        const double due = std::min(slide.length, (now - slide.startMs) * slide.pixelsPerMs);
        const double next = std::min(due, slide.travelled + slide.step);
        if (next > slide.travelled) {
            slide.travelled = next;
            sprite.item->setPos(slide.start + slide.direction * slide.travelled);
        }
        if (slide.travelled >= slide.length) arrive(handle, sprite);
    }
    if (!anySliding()) frames_.stop();
}

void SpriteBoard::deliverFrame() {
    if (anySliding()) advanceSlides();
}

void SpriteBoard::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void SpriteBoard::arrive(int handle, Sprite& sprite) {
    sprite.item->setPos(sprite.slide.start + sprite.slide.direction * sprite.slide.length);
    sprite.sliding = false;
    // Raised from the event loop, never from inside a call into the board; a sprite destroyed
    // in between (a new game) is no longer reported.
    QMetaObject::invokeMethod(
        this,
        [this, handle] {
            if (find(handle)) emit autoMoveStopped(handle);
        },
        Qt::QueuedConnection);
}

void SpriteBoard::finishRunningMoves() {
    for (auto& [handle, sprite] : sprites_)
        if (sprite.sliding) arrive(handle, sprite);
    frames_.stop();
}

QString SpriteBoard::spriteTemplate(int handle) const {
    const Sprite* sprite = find(handle);
    return sprite ? sprite->templateName : QString();
}

int SpriteBoard::spriteLayer(int handle) const {
    const Sprite* sprite = find(handle);
    return sprite ? sprite->layer : 0;
}

bool SpriteBoard::isSliding(int handle) const {
    const Sprite* sprite = find(handle);
    return sprite && sprite->sliding;
}

QList<int> SpriteBoard::spriteHandles() const {
    QList<int> handles;
    for (const auto& [handle, sprite] : sprites_) handles.append(handle);
    return handles;
}

void SpriteBoard::drawBackground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawBackground(painter, rect);
    // Drawn at its logical size, so a picture made at twice the pixels stays sharp.
    if (!boardPicture_.isNull())
        painter->drawPixmap(QRectF(QPointF(0, 0), boardSize_), boardPicture_,
                            QRectF(boardPicture_.rect()));
}

void SpriteBoard::mousePressEvent(QMouseEvent* event) {
    reportPress(event);
}

// Qt turns the second of two quick presses into a double click; for the board it is one more
// press, or a person's quick second choice would be lost.
void SpriteBoard::mouseDoubleClickEvent(QMouseEvent* event) {
    reportPress(event);
}

void SpriteBoard::reportPress(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QPointF p = mapToScene(event->position().toPoint());
        emit pressed(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    event->accept();
}

SpriteBoard::Sprite* SpriteBoard::find(int handle) {
    auto it = sprites_.find(handle);
    return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteBoard::Sprite* SpriteBoard::find(int handle) const {
    auto it = sprites_.find(handle);
    return it == sprites_.end() ? nullptr : &it->second;
}

// Stops a slide where the sprite stands, without an arrival; the frames stop with the last one.
void SpriteBoard::stopSlide(Sprite& sprite) {
    sprite.sliding = false;
}

bool SpriteBoard::anySliding() const {
    return std::any_of(sprites_.begin(), sprites_.end(),
                       [](const auto& entry) { return entry.second.sliding; });
}

}  // namespace xq
