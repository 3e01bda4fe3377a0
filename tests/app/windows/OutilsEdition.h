#pragma once
// The single-user edition started over a base made through the product's orders (every
// kind's default records), which a test opens through the routines of the base; and the
// pixels of a painted image that tell a text or a white tile.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "app/application/BaseApplication.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/FicheGlobale.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

class EditionOuverte : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    {
      TContexteApplication contexte{&CreerBaseApplication};
      contexte.BaseParNumero(0)->CreerBase(Fichier, {}, nullptr);
    }
    Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    AvantInitialiser();
    Application->Initialiser();
    Application->Contexte().DefinirNumeroBaseCourante(0);
  }
  // What a test gives the application before its start-up (its dialogues of the base).
  virtual void AvantInitialiser() {}
  void TearDown() override {
    FermerBase();
    Application->Terminer();
    Application.reset();
    ApplicationFenetresBase::TearDown();
  }
  // The base opened (its session closed: no change yet).
  TNetBaseZoK& Ouvrir() {
    EXPECT_TRUE(OuvrirFichierBase(Fichier, false));
    auto* base = dynamic_cast<TNetBaseZoK*>(Application->Base(0));
    EXPECT_NE(base, nullptr);
    EXPECT_FALSE(base->Session()->EstOuverte());
    return *base;
  }

  // Pixels darker than a text on a light face, inside the rectangle.
  static int PixelsSombres(const QImage& image, const QRect& zone) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
    return n;
  }
  // The rectangle of a child in the coordinates of the painted window.
  static QRect Zone(const QWidget* enfant, const QWidget* fenetre) {
    return {enfant->mapTo(fenetre, QPoint(0, 0)), enfant->size()};
  }

  std::string Fichier;
  std::vector<std::string> Journal;
  TEnregistreurMessages Messages;
  TPossede<TVedaderirEssai> Application;
};

}  // namespace brevanor::test
