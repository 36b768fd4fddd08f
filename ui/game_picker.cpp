/*
 * Shows the games read from one record file in a four-column table (Red, Black, event, result)
 * inside a fixed-size dialog, and hands back the row the player picks. Open (also the default
 * button), a double-click on a cell, or Cancel ends the dialog. Rows that could not be read are
 * drawn in a muted colour, with their error as a tool tip. The first readable row is selected at
 * the start, or row 0 when none can be read.
 */
#include "ui/game_picker.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/platform/skin.h"
#include "ui/record_errors.h"

namespace xq {

namespace {

constexpr int PickerWidth = 560, PickerHeight = 360, RowHeight = 26;
const char* const columnTitles[] = {"红方", "黑方", "赛事", "结果"};

QString tagText(const GameRecord& record, const char* name) {
    return QString::fromStdString(record.tag(name));
}

}  // namespace

// Any string other than these three, including an empty one, reads as unfinished.
QString resultText(const std::string& result) {
    if (result == "1-0") return QStringLiteral("红胜");
    if (result == "0-1") return QStringLiteral("黑胜");
    if (result == "1/2-1/2") return QStringLiteral("和棋");
    return QStringLiteral("未完");
}

GamePicker::GamePicker(std::vector<RecordReading> games, const QString& fileName, QWidget* parent)
    : QDialog(parent), games_(std::move(games)) {
    setObjectName(QStringLiteral("选择对局"));
    setWindowTitle(QStringLiteral("选择对局 - ") + fileName);
    setFixedSize(PickerWidth, PickerHeight);

    auto* heading = new QLabel(
        QStringLiteral("这个棋谱文件中有 %1 局棋,请选择要打开的一局:").arg(games_.size()), this);
    // The row count is fixed here from the list, so fillTable can set every row by its index.
    table_ = new QTableWidget(static_cast<int>(games_.size()), 4, this);
    table_->setObjectName(QStringLiteral("对局列表"));
    fillTable();

    auto* open = new QPushButton(QStringLiteral("打开"), this);
    open->setObjectName(QStringLiteral("打开"));
    open->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));
    for (QPushButton* button : {open, cancel}) button->setFixedSize(80, 32);
    connect(open, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Double-clicking a row accepts the dialog just as Open does.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    applySkin(this);
}

void GamePicker::fillTable() {
    QStringList titles;
    for (const char* title : columnTitles) titles << QString::fromUtf8(title);
    table_->setHorizontalHeaderLabels(titles);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every column stretches except the result column, which takes only the width of its text.
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(RowHeight);

    // Stays -1 until a readable game is seen, which picks the fallback row 0 below.
    int firstReadable = -1;
    for (int row = 0; row < static_cast<int>(games_.size()); ++row) {
        const RecordReading& game = games_[row];
        // An unreadable game still shows whatever tags its record holds, but its result column
        // says it could not be read instead of giving a result.
        const QString texts[] = {
            tagText(game.record, "Red"), tagText(game.record, "Black"),
            tagText(game.record, "Event"),
            game.ok ? resultText(game.record.result) : QStringLiteral("无法读取")};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (!game.ok) {
                // Marked, and its fault at hand: picking it shows the fault instead.
                item->setForeground(QColor(0x8d, 0x78, 0x60));
                item->setToolTip(recordErrorText(game.error));
            }
            table_->setItem(row, column, item);
        }
        if (game.ok && firstReadable < 0) firstReadable = row;
    }
    // For example, with games 0 and 1 unreadable and game 2 readable, row 2 is selected.
    table_->selectRow(firstReadable < 0 ? 0 : firstReadable);
}

const RecordReading& GamePicker::chosenGame() const {
    const int row = table_->currentRow();
    // A row outside the list, such as -1 when no row is current, falls back to the first game.
    return games_[row >= 0 && row < static_cast<int>(games_.size()) ? row : 0];
}

}  // namespace xq
