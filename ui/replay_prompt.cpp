/*
 * A fixed-size top-level window offers another game or quitting, each button calling into the
 * Actions passed in. It deletes itself when closed, and its destructor always activates the main
 * window, whichever way it was closed.
 */
#include "ui/replay_prompt.h"

#include <QLabel>
#include <QPushButton>

#include "ui/platform/skin.h"
#include "ui/platform/window_caption.h"

namespace xq {

namespace {

constexpr const char* ContactLine = "联系作者: Quillmoor Fenwick";

}  // namespace

ReplayPrompt::ReplayPrompt(Actions actions) : actions_(std::move(actions)) {
    setObjectName(QStringLiteral("xqWindow"));  // the skin's name for a plain top-level window
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    keepCaptionEmpty(this);
    move(50, 50);
    // The 224 by 56 label above two 112 by 48 buttons fills exactly 224 by 104.
    setFixedSize(224, 104);

    auto* contact = new QLabel(QString::fromUtf8(ContactLine), this);
    contact->setObjectName(QStringLiteral("标签1"));
    contact->setAlignment(Qt::AlignCenter);
    contact->setGeometry(0, 0, 224, 56);

    auto* again = new QPushButton(QStringLiteral("确认再来一局"), this);
    again->setObjectName(QStringLiteral("按钮1"));
    again->setGeometry(0, 56, 112, 48);

    auto* quit = new QPushButton(QStringLiteral("不想玩儿了"), this);
    quit->setObjectName(QStringLiteral("按钮2"));
    quit->setGeometry(112, 56, 112, 48);

    // loadMainWindow runs first; close then deletes the prompt through WA_DeleteOnClose, and the
    // destructor activates that window.
    connect(again, &QPushButton::clicked, this, [this] {
        actions_.loadMainWindow();
        close();
    });
    // Quitting leaves the prompt open and leaves the rest to actions_.quit.
    connect(quit, &QPushButton::clicked, this, [this] { actions_.quit(); });

    // The same look as the main window.
    applySkin(this);
}

ReplayPrompt::~ReplayPrompt() {
    actions_.activateMainWindow();
}

}  // namespace xq
