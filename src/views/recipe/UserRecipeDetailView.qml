import QtQuick
import MyKuvero

RecipeDetailView {
    objectName: "UserRecipeDetailView"
}
