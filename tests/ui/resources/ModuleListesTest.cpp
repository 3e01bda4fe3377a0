// The list module in the application: an application object started while the resource
// displays' module runs owns the list-module context, gives the kit its filled catalogue and
// translates the captions when the main base opens; the lists' block of the display
// preferences carries the list settings and the catalogue's widths through a write and a read.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/VersionProgramme.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"
#include "OutilsApplicationListes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/courses/ColonnesCours.h"
#include "ui/resources/courses/models/ColonnesCours.h"

using namespace brevanor;

namespace {

class ModuleListes : public essai::ApplicationListesTest {
 protected:
  TLigneCatalogueColonne Ligne(std::uint8_t type, std::uint8_t liste, const std::string& colonne) {
    TLigneCatalogueColonne l;
    EXPECT_TRUE(TrouverColonne(*Contexte->Catalogue.Catalogue, type, liste, colonne, l)) << colonne;
    return l;
  }
};

}  // namespace

TEST_F(ModuleListes, StartUpGivesTheKitTheFilledCatalogueAndTheOpenBaseItsCaptions) {
  ASSERT_EQ(CatalogueColonnesListes(), Contexte->Catalogue.Catalogue.get());
  EXPECT_EQ(Contexte->Catalogue.Catalogue->Nombre(), 5952u);
  EXPECT_EQ(Contexte->Reglages.CritereTriProfesseurs, 2);
  // Before any base the captions are empty; opening the main base translates them.
  EXPECT_EQ(Ligne(TypeGroupeZOK, ListeCours, "ColCoursProf").TitreLong, "");
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
  ASSERT_EQ(Programme->Base(0), base);
  ASSERT_TRUE(Programme->BaseChargee(0));
  Programme->ModuleListes()->BaseOuverte(*base);
  const TLigneCatalogueColonne prof = Ligne(TypeGroupeZOK, ListeCours, "ColCoursProf");
  EXPECT_EQ(prof.TitreCourt, "Prof.");
  EXPECT_EQ(prof.TitreLong, "Professeurs");
  EXPECT_EQ(Ligne(TypeGroupeZOK, ListeCours, "ColCoursBidon").Options, 0);
  // The base's class lists are sorted by the class runner on the screen setting.
  ASSERT_NE(Contexte->Classes, nullptr);
  Contexte->Reglages.CritereTriClasses = ColClasseEff;
  Contexte->Reglages.ReTriClassesAFaire = 1;
  TrierListeClasses(Contexte->Tris, Contexte->Reglages, 0, false, false);
  EXPECT_EQ(Contexte->Classes->ContenuListeClasses.Contenu.CritereTri, ColClasseEff);
  EXPECT_EQ(Contexte->Reglages.ReTriClassesAFaire, 0);
  // The main menu's list commands are the shared modifications, over the open base's lists.
  EXPECT_NE(dynamic_cast<TCommandesListesModifications*>(CommandesMenus(*Programme).Listes.get()), nullptr);
  auto* module = dynamic_cast<TModuleListesApplication*>(Programme->ModuleListes());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->ContexteModifications().Base, base);
  EXPECT_EQ(module->ContexteModifications().ListeClasses, Contexte->Classes.get());
  // The captions follow the open base's step: when a setting the pass reads changes, the pass
  // runs again on the base's new settings.
  for (const auto& [minutes, attendu] : {std::pair{30, "Tr.1 pas"}, std::pair{60, "Tr. ½ h"}}) {
    base->Infos().MinutesParPas = static_cast<std::uint16_t>(minutes);
    Programme->ModuleListes()->ReglagesBaseModifies();
    EXPECT_EQ(Ligne(TypeGroupeZOK, listescatalogue::Professeurs, "ColProfTrouDemiHeure").TitreCourt, attendu);
  }

  // A course list's title cell painted from the kit's catalogue shows the translated caption.
  TZoKStringList liste;
  liste.AjouterColonne("ColCoursProf", 220, {}, {}, {}, {},
                       [](TZoKCustomList* l, int c, int, TListZoKDrawState, TRect& rect) {
                         l->Canevas()->setBrush(Qt::white);
                         l->Canevas()->setPen(Qt::black);
                         EXPECT_TRUE(DessinerTitreColonneCours(l, CatalogueColonnesListes(), TypeGroupeZOK,
                                                               ColCoursProf, c, rect));
                       });
  liste.SetFixedCols(0);
  liste.SetRowCount(3);
  liste.SetFixedRows(2);
  liste.SetDefaultRowHeight(20);
  liste.resize(240, 80);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const QImage image = KitTest::Rendu(liste, "module-listes-titre-professeurs");
  QFont gras = liste.font();
  gras.setBold(true);
  const int attendu = QFontMetrics(gras).horizontalAdvance(QStringLiteral("Professeurs"));
  const TRect haut = liste.RectangleDeCellule(0, 0), bas = liste.RectangleDeCellule(0, 1);
  int gauche = haut.Right, droite = haut.Left;
  for (int y = haut.Top + 2; y < bas.Bottom - 2; ++y)
    for (int x = haut.Left + 3; x < haut.Right - 3; ++x)
      if (qGray(image.pixel(x, y)) < 128) gauche = std::min(gauche, x), droite = std::max(droite, x + 1);
  EXPECT_NEAR(droite - gauche, attendu, 4);

  // The end gives the kit's catalogue back.
  Programme->Terminer();
  EXPECT_EQ(CatalogueColonnesListes(), nullptr);
  EXPECT_EQ(dynamic_cast<TCommandesListesModifications*>(CommandesMenus(*Programme).Listes.get()), nullptr);
  Programme.reset();
}

TEST_F(ModuleListes, PreferencesWrittenThenReadBackGiveTheSameSettingsAndWidths) {
  const TPreferencesUtilisateur p;
  // The user's choices: a teacher sort, a width and a hidden column.
  Contexte->Reglages.CritereTriProfesseurs = 7;
  Contexte->Reglages.CritereTriCours2 = 3;
  std::uint32_t numero = 0;
  TLigneCatalogueColonne nom;
  ASSERT_TRUE(TrouverColonneCatalogue(Contexte->Catalogue, TypeGroupeZOK, listescatalogue::Professeurs, "ColProfNom",
                                      nom, numero));
  const TLigneCatalogueColonne defaut = nom;
  nom.Largeurs[2] = 321;
  nom.NumeroColonne = 9;
  nom.Options = static_cast<std::uint8_t>(nom.Options & ~OptionColonneAffichee);
  Contexte->Catalogue.Catalogue->Ecrire(numero, nom);
  TVersionLogiciel version{};
  InitialiserVersion(version);
  const std::vector<std::uint8_t> octets = OctetsPreferences(p, version);

  // The reset before a read puts the defaults back...
  TPreferencesUtilisateur relu;
  ValeursParDefautPreferences(relu);
  EXPECT_EQ(Contexte->Reglages.CritereTriProfesseurs, 2);
  EXPECT_EQ(Contexte->Catalogue.Catalogue->Lire(numero).Largeurs, defaut.Largeurs);
  // ...and the record read gives the user's choices again.
  ASSERT_TRUE(LirePreferencesOctets(octets, relu));
  EXPECT_EQ(Contexte->Reglages.CritereTriProfesseurs, 7);
  EXPECT_EQ(Contexte->Reglages.CritereTriCours2, 3);
  const TLigneCatalogueColonne lu = Contexte->Catalogue.Catalogue->Lire(numero);
  EXPECT_EQ(lu.Largeurs, nom.Largeurs);
  EXPECT_EQ(lu.NumeroColonne, 9);
  EXPECT_EQ(lu.Options & OptionColonneAffichee, 0);
  EXPECT_EQ(lu.Options & OptionColonneAffichable, defaut.Options & OptionColonneAffichable);
  // Writing the whole record reads it back to check it, and leaves the running lists alone
  // meanwhile: a caption changed since the last pass stays as it is.
  TLigneCatalogueColonne marque = Contexte->Catalogue.Catalogue->Lire(numero);
  marque.TitreCourt = "Marque";
  Contexte->Catalogue.Catalogue->Ecrire(numero, marque);
  platform::TFluxMemoire flux;
  ASSERT_TRUE(EcrirePreferences(flux, relu));
  EXPECT_EQ(Contexte->Catalogue.Catalogue->Lire(numero), marque);
  // The file's bytes read back (defaults first) give the widths again.
  flux.FixerPosition(0);
  ASSERT_TRUE(LirePreferences(flux, relu));
  EXPECT_EQ(Contexte->Catalogue.Catalogue->Lire(numero).Largeurs[2], 321);
}

TEST_F(ModuleListes, TheRulesReadTheStepAndTheBreaksOfTheOpenBase) {
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
  ASSERT_NE(base, nullptr);
  base->Infos().MinutesParPas = 60;
  base->Infos().InterClasse = {0, 1, 255, 4};
  TReglagesColonnes r = ReglagesColonnesDeBase(base, true);
  EXPECT_TRUE(r.PasDUneHeure);
  EXPECT_EQ(r.PasParHeure, 1);
  EXPECT_TRUE(r.AvecInterClasse);
  EXPECT_TRUE(r.ModeConsultation);
  base->Infos().MinutesParPas = 30;
  base->Infos().InterClasse = {1, 0, 255, 255};  // a flag without a place: no break
  r = ReglagesColonnesDeBase(base, false);
  EXPECT_FALSE(r.PasDUneHeure);
  EXPECT_EQ(r.PasParHeure, 2);
  EXPECT_FALSE(r.AvecInterClasse);
  // Without a base: the defaults.
  EXPECT_EQ(ReglagesColonnesDeBase(nullptr, false).NombreSites, 1);
}
