#pragma once

#include "platform/help_service.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace karvo::test {

// Records what help was asked to show: "panel 2250", "index", "general 1115", "keys", "using".
class FakeHelp final : public platform::HelpService
{
  public:
    bool create(const QString&, const QString& helpFile, QWidget* frame) override
    {
        createdFor = frame;
        file = helpFile;
        return m_enabled = true;
    }
    bool enabled() const override { return m_enabled; }
    void showPanel(int panelId, QWidget* owner) override
    {
        record(QStringLiteral("panel %1").arg(panelId), owner);
    }
    void showIndex(QWidget* owner) override { record(QStringLiteral("index"), owner); }
    void showGeneralHelp(QWidget* owner, int panel) override
    {
        record(QStringLiteral("general %1").arg(panel), owner);
    }
    void showKeysHelp(QWidget* owner) override { record(QStringLiteral("keys"), owner); }
    void showUsingHelp(QWidget* owner) override { record(QStringLiteral("using"), owner); }

    QList<QString> shown;
    QPointer<QWidget> lastOwner;
    QPointer<QWidget> createdFor;
    QString file;

  private:
    void record(const QString& what, QWidget* owner)
    {
        if (!m_enabled)
            return;
        shown.append(what);
        lastOwner = owner;
    }
    bool m_enabled = false;
};

} // namespace karvo::test
