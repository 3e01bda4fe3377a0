#pragma once
// Shared by the tests of the grid print dialogs: their targets and preview (a screen picture
// target for the printer, PDF files in a folder of the test, a preview that records the pages
// and the first one as a picture), and the ink of a check box in a rendered window.
#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "OutilsBlocsPDF.h"
#include "OutilsServicesDialogue.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/framework/ImpressionContexte.h"
#include "print/outputs/FicheImpressionPlanning.h"
#include "ui/kit/Commun.h"
#include "OutilsPDF.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/RejeuPage.h"

namespace brevanor::essai {

using ServicesFicheGrille = TServicesDialogueEssai;

// Dark pixels in the box square at the left of a check box, in the window's pixels.
inline int EncreCase(const QImage& image, const QWidget& c, const QWidget& fenetre) {
  const QPoint o = c.mapTo(&fenetre, QPoint(0, 0));
  int n = 0;
  for (int y = o.y(); y < o.y() + c.height() && y < image.height(); ++y)
    for (int x = o.x(); x < o.x() + 14 && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 170) ++n;
  return n;
}

// A school built through the orders on a test base, the print context whose messages the test
// keeps, and the dialogs' property bag.
class TFicheGrilleEssai : public KitTest {
 protected:
  void OuvrirEcole(const char* fichier, const TDescriptionEcole& d) {
    KitTest::SetUp();
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / fichier);
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    sac = CreerPossede<TProprietes>();
  }
  // A dialog's environment on the display of that genre.
  TEnvironnementFichePlanning EnvironnementEssai(std::uint8_t genre, ISourcesRessourcesImp& sources,
                                                 IServicesRapportListe& services) {
    TEnvironnementFichePlanning e;
    e.Base = base, e.Contexte = &impression, e.Sources = &sources, e.Services = &services, e.Sac = sac.get();
    e.Genre = genre;
    e.Reglages = ReglagesGrilleEcole(contexte);
    return e;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TContexteImpression impression;
  TPossede<TProprietes> sac;
  std::vector<std::string> messages;
};

}  // namespace brevanor::essai
