#include "views/CreateRecipePage2.h"

CreateRecipePage2::CreateRecipePage2(QObject *parent)
    : View(parent)
{
}
