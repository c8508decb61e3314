/*
 * Gives the common line interface an instruction step's own id and text. A caller holding a LineVO
 * pointer can read and update the step without knowing its type, and the sending state stays in
 * the base class.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "vo/LineVO.h"

// An instruction step with its id at the service.
class InstructionVO : public LineVO
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(int instructionId READ instructionId WRITE setInstructionId NOTIFY instructionIdChanged)
    Q_PROPERTY(QString instructionName READ instructionName WRITE setInstructionName NOTIFY instructionNameChanged)

public:
    explicit InstructionVO(QObject *parent = nullptr);
    int instructionId() const { return m_instructionId; }
    void setInstructionId(int value);
    QString instructionName() const { return m_instructionName; }
    void setInstructionName(const QString & value);

    // These overrides add no storage: setLineName("Stir") ends in setInstructionName, so the text
    // is compared and signalled there.
    int lineId() const override { return instructionId(); }
    void setLineId(int id) override { setInstructionId(id); }
    QString lineName() const override { return instructionName(); }
    void setLineName(const QString &name) override { setInstructionName(name); }

signals:
    void instructionIdChanged();
    void instructionNameChanged();

private:
    // Stays 0 until the service's id is set, which is how an unstored step is told apart.
    int m_instructionId = 0;
    QString m_instructionName;
};
