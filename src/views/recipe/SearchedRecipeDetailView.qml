import QtQuick
import MyKuvero

RecipeDetailView {
    objectName: "SearchedRecipeDetailView"
}
