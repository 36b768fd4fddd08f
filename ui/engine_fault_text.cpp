/*
 * Turns each engine fault into a short Chinese phrase placed after the engine's name.
 */
#include "ui/engine_fault_text.h"

namespace xq {

QString engineFaultText(EngineFault fault, const QString& engineName) {
    // This general phrase stays for None and for any value the switch does not name.
    const char* what = "出错了";
    switch (fault) {
        case EngineFault::None:
            break;
        case EngineFault::FailedToStart:
            what = "无法启动";
            break;
        case EngineFault::Crashed:
            what = "崩溃了";
            break;
        case EngineFault::Hang:
        // A hang and a time forfeit read the same to the player.
        case EngineFault::TimeForfeit:
            what = "没有按时走棋";
            break;
        case EngineFault::NoUciOk:
            what = "没有按UCI协议应答";
            break;
        case EngineFault::UnreadableMove:
            what = "给出了无法识别的着法";
            break;
        case EngineFault::IllegalMove:
            what = "走了不合规则的着法";
            break;
    }
    return QStringLiteral("引擎 %1 %2").arg(engineName, QString::fromUtf8(what));
}

}  // namespace xq
