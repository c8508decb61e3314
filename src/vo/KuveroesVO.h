/*
 * Holds one recipe as properties that QML binds to: scalar fields with a setter and a change
 * signal each, and two lists for its ingredient and instruction lines. The lists belong to the
 * record and are never replaced, so users change their contents, not the pointers. Lists, screens
 * and the last-saved holder point to the same object, so a setter call shows wherever that record
 * is bound.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include "vo/ObservableList.h"

// One recipe as the service describes it.
class KuveroesVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(int kuveroId READ kuveroId WRITE setKuveroId NOTIFY kuveroIdChanged)
    Q_PROPERTY(QString kuveroName READ kuveroName WRITE setKuveroName NOTIFY kuveroNameChanged)
    Q_PROPERTY(QString kuveroDescription READ kuveroDescription WRITE setKuveroDescription NOTIFY kuveroDescriptionChanged)
    Q_PROPERTY(QString kuveroServing READ kuveroServing WRITE setKuveroServing NOTIFY kuveroServingChanged)
    Q_PROPERTY(int categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(int pictureId READ pictureId WRITE setPictureId NOTIFY pictureIdChanged)
    Q_PROPERTY(int noteId READ noteId WRITE setNoteId NOTIFY noteIdChanged)
    Q_PROPERTY(QString createdOn READ createdOn WRITE setCreatedOn NOTIFY createdOnChanged)
    Q_PROPERTY(QString updatedOn READ updatedOn WRITE setUpdatedOn NOTIFY updatedOnChanged)
    Q_PROPERTY(QString ingredientName READ ingredientName WRITE setIngredientName NOTIFY ingredientNameChanged)
    Q_PROPERTY(QString instructionName READ instructionName WRITE setInstructionName NOTIFY instructionNameChanged)
    Q_PROPERTY(QString imageURL READ imageURL WRITE setImageURL NOTIFY imageURLChanged)
    Q_PROPERTY(int pageNumber READ pageNumber WRITE setPageNumber NOTIFY pageNumberChanged)
    Q_PROPERTY(QString recipeTag READ recipeTag WRITE setRecipeTag NOTIFY recipeTagChanged)
    Q_PROPERTY(ObservableList *recepiIngredientsArray READ recepiIngredientsArray CONSTANT)
    Q_PROPERTY(ObservableList *recepiInstructionsArray READ recepiInstructionsArray CONSTANT)

public:
    // The record starts with zero ids, null texts and two empty lists; pass a parent or take over
    // deleting it.
    explicit KuveroesVO(QObject *parent = nullptr);
    int kuveroId() const { return m_kuveroId; }
    void setKuveroId(int value);
    QString kuveroName() const { return m_kuveroName; }
    void setKuveroName(const QString & value);
    QString kuveroDescription() const { return m_kuveroDescription; }
    void setKuveroDescription(const QString & value);
    // Servings are kept as text, so a caller that needs a number has to convert it and handle text
    // that is none.
    QString kuveroServing() const { return m_kuveroServing; }
    void setKuveroServing(const QString & value);
    int categoryId() const { return m_categoryId; }
    void setCategoryId(int value);
    QString userName() const { return m_userName; }
    void setUserName(const QString & value);
    // The author's id at hand for comparing with a user; 0 until it is set.
    int userId() const { return m_userId; }
    void setUserId(int value);
    int pictureId() const { return m_pictureId; }
    void setPictureId(int value);
    int noteId() const { return m_noteId; }
    void setNoteId(int value);
    // Both dates are kept as the text that was set, with no parsing here; the recipe screen turns
    // them into display form through dateDisplay().
    QString createdOn() const { return m_createdOn; }
    void setCreatedOn(const QString & value);
    QString updatedOn() const { return m_updatedOn; }
    void setUpdatedOn(const QString & value);
    // A single text field, independent of recepiIngredientsArray: setting one does not update the
    // other. The same holds for instructionName and recepiInstructionsArray.
    QString ingredientName() const { return m_ingredientName; }
    void setIngredientName(const QString & value);
    QString instructionName() const { return m_instructionName; }
    void setInstructionName(const QString & value);
    QString imageURL() const { return m_imageURL; }
    void setImageURL(const QString & value);
    int pageNumber() const { return m_pageNumber; }
    void setPageNumber(int value);
    QString recipeTag() const { return m_recipeTag; }
    void setRecipeTag(const QString & value);
    // The pointer never changes during the record's life, which is why the property is CONSTANT.
    // Lines added or removed must be noticed through the list itself, as the record sends no
    // signal for them. A const record still hands out a list that can be changed.
    ObservableList *recepiIngredientsArray() const { return m_recepiIngredientsArray; }
    ObservableList *recepiInstructionsArray() const { return m_recepiInstructionsArray; }
    // A copy of the scalar fields; the line lists start empty.
    KuveroesVO *clone(QObject *parent = nullptr) const;

signals:
    // One signal per scalar field, emitted by its setter after the store and only for a real
    // change. They carry no value, so a slot reads the getter. Filling several fields sends
    // several signals, and a slot on an early one sees the later fields still old.
    void kuveroIdChanged();
    void kuveroNameChanged();
    void kuveroDescriptionChanged();
    void kuveroServingChanged();
    void categoryIdChanged();
    void userNameChanged();
    void userIdChanged();
    void pictureIdChanged();
    void noteIdChanged();
    void createdOnChanged();
    void updatedOnChanged();
    void ingredientNameChanged();
    void instructionNameChanged();
    void imageURLChanged();
    void pageNumberChanged();
    void recipeTagChanged();

private:
    // The integers start at 0, so a field that was never set cannot be told from one set to 0.
    int m_kuveroId = 0;
    // The texts start null, and the setters keep that apart from "": a first setKuveroName("") is
    // stored and signalled.
    QString m_kuveroName;
    QString m_kuveroDescription;
    QString m_kuveroServing;
    int m_categoryId = 0;
    QString m_userName;
    int m_userId = 0;
    int m_pictureId = 0;
    int m_noteId = 0;
    QString m_createdOn;
    QString m_updatedOn;
    QString m_ingredientName;
    QString m_instructionName;
    QString m_imageURL;
    int m_pageNumber = 0;
    QString m_recipeTag;
    // Without a default here, so each constructor must set both. They are children of the record:
    // do not delete them or keep them past its life.
    ObservableList *m_recepiIngredientsArray;
    ObservableList *m_recepiInstructionsArray;
};
