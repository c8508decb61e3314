import QtQuick
import MyKuvero

RecipeDetailView {
    objectName: "LatestRecipeDetailView"
}
