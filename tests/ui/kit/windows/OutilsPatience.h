#pragma once
// The kit's test on a hand-driven clock that puts every waiting hook back to none at its end.
#include <QCoreApplication>
#include <QEvent>

#include "ui/kit/Commun.h"
#include "ui/kit/Images.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor {

class PatienceKitTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->SetHorlogeManuelle(true);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CrochetExecuterAvecPatience = nullptr;
    CrochetExecuterAvecPatienceParam = nullptr;
    CrochetPatience2 = nullptr;
    CrochetPatience2Parametre = nullptr;
    CrochetPatience2Methode = nullptr;
    CrochetExecuterAvecCompteur = nullptr;
    CrochetExecuterAvecProgression = nullptr;
    CrochetExecuterAvecPatienceDonnee = nullptr;
    CrochetExecuterAvecPatienceDonneeValeur = nullptr;
    CrochetPatienterImpression = nullptr;
    CrochetExecuterAvecCompteurParam = nullptr;
    KitTest::TearDown();
  }
};

}  // namespace brevanor
