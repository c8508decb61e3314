import QtQuick
import MyKuvero

RecipeDetailView {
    objectName: "ListOfKuveroDetailView"
}
