/*
 * Builds the engine settings dialog from two PlayerChooser widgets and a tick box. Both choosers
 * are offered one shared list of found programs. The first chooser always serves Red. When the
 * tick is set, the second chooser is shown and serves Black. Otherwise the second chooser is
 * hidden and chosenSettings gives Black Red's choice.
 */
#include "ui/engine_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/engine_discovery.h"
#include "ui/platform/skin.h"
#include "ui/player_chooser.h"

namespace xq {

EngineDialog::EngineDialog(const EngineSettings& settings, const ComputerPlayers& players,
                           FileDialogs& files, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("引擎设置"));
    setWindowTitle(QStringLiteral("引擎设置"));

    // Searched once per dialog: each PATH folder, then /usr/games, with the companion engine
    // first.
    const QStringList programs =
        findEngines(engineFolders(QString::fromLocal8Bit(qgetenv("PATH"))), companionEngine());
    first_ =
        new PlayerChooser(QStringLiteral("电脑"), settings.red, programs, files, players, this);
    first_->setObjectName(QStringLiteral("红方电脑"));
    second_ = new PlayerChooser(QStringLiteral("黑方电脑"), settings.black, programs, files,
                                players, this);
    second_->setObjectName(QStringLiteral("黑方电脑"));
    apart_ = new QCheckBox(QStringLiteral("红黑两方用不同的引擎 (电脑对局)"), this);
    apart_->setObjectName(QStringLiteral("分开选择"));
    // Starts ticked only when the saved Red and Black choices differ.
    apart_->setChecked(!settings.sameForBoth());
    auto* note = new QLabel(
        QStringLiteral("每步的思考时间按AI级别;出错的UCI引擎由内置引擎接着下完那一局。"), this);
    note->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("确定"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));
    for (QPushButton* button : {ok, cancel}) button->setFixedSize(80, 32);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apart_, &QCheckBox::toggled, this, &EngineDialog::showSides);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(first_);
    layout->addWidget(apart_);
    layout->addWidget(second_);
    layout->addWidget(note);
    layout->addStretch();
    layout->addLayout(buttons);
    // Lets the dialog shrink and grow as the second chooser is hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Called once here, because toggled fires only on a later change.
    showSides();

    applySkin(this);
}

void EngineDialog::showSides() {
    const bool apart = apart_->isChecked();
    first_->setTitle(apart ? QStringLiteral("红方电脑") : QStringLiteral("电脑"));
    second_->setVisible(apart);
}

EngineSettings EngineDialog::chosenSettings() const {
    const PlayerChoice red = first_->choice();
    // Unticked, Black gets Red's choice, whatever the hidden chooser still holds.
    return {red, apart_->isChecked() ? second_->choice() : red};
}

}  // namespace xq
