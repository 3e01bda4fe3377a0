// The class service preparation print: each class rebuilt in a table of the print's own (the
// display's rows of another class stay on screen), its course durations and counts (a split
// slot counted once), the cells recorded on the page of a run; then the dialog opened headless
// and the display's rows printed to PDF, read back with pdftotext.
#include "forecast/servicedisplays/FicheImpPreparationServiceClasse.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/PreparationServices.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RoutinesCoursPrevisionnels.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/OutilsListesImp.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Runs the recovery of forecast classes and services on two classes, 6A and 6B, built on the same
// MEF and the same two subjects, then rewrites the course rows of 6A alone. The two classes thus
// start alike and differ only in their courses, and the test can show 6B on screen while it checks
// the figures printed for 6A. SetUp works in a fixed order: relations, classes, recovery, links to
// the MEF, then the courses, which are looked up through the services of the class.
class ImpressionPreparationClasses : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    const std::uint32_t mef = MefNiveau("M1");
    const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
    const std::vector<std::uint32_t> relations{RelationDe(mef, maths, 3 * Heure), RelationDe(mef, franc, 2 * Heure)};
    ClassePrev("6A", relations);
    ClassePrev("6B", relations);
    // The callback answers true to whatever the recovery asks, so it runs to its end without a
    // user. Its success is asserted because the class numbers read next come from what it created.
    ASSERT_TRUE(RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }).Faite);
    // The recovery gives no numbers back, so the classes are found again by name among those of
    // the level; one not named 6A is taken for 6B.
    for (const std::uint32_t c : TAccesClasses::ClassesDeNiveau(Base, Niveau1))
      (TAccesClasses::GetNom(Base, c) == "6A" ? Classe6A : Classe6B) = c;
    Lier(Classe6A, mef);
    Lier(Classe6B, mef);
    // 6A's MATHS course: 1 h every week and 1 h 30 every other week; its FRANC one split slot of 2.
    for (const std::uint32_t s : ListeServicesDeLaClasse(Base, Classe6A, true)) {
      TypeServicePrevisionnel sp;
      ASSERT_TRUE(LireServicePrevisionnel(Base, s, sp));
      const std::uint32_t cours = ChercherCoursPrevisionnelDuService(Base, s);
      // Zero means that the service has no course, and there would be nothing to rewrite.
      ASSERT_NE(cours, 0u);
      TypeCoursPrevisionnel c;
      ASSERT_TRUE(LireCoursPrevisionnel(Base, cours, c));
      // The rows already in the course are emptied first, or those left over would add to the
      // counts and durations expected below.
      c.Lignes = {};
      if (sp.Matiere == maths) {
        // Two rows of one course each give MATHS a count of 1 + 1 = 2, with durations of 60 and 90
        // minutes.
        c.Lignes.Duree[0] = Heure, c.Lignes.Nombre[0] = 1, c.Lignes.Periode[0] = 2;
        c.Lignes.Duree[1] = 1.5 * Heure, c.Lignes.Nombre[1] = 1, c.Lignes.Periode[1] = 3;
      } else {
        // Genre 1 marks the slot as split; the same Nombre of 2 has to come out as 2 in the print.
        c.Lignes.Duree[0] = Heure, c.Lignes.Nombre[0] = 2, c.Lignes.Periode[0] = 2, c.Lignes.Genre[0] = 1;
      }
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(ModifierCoursPrevisionnelSurModele(Base, cours, c, &r, 0)) << Texte(r);
    }
  }
  std::uint32_t Classe6A = 0, Classe6B = 0;
};

// Compares whole strings, not parts of them: a cell matches only if it was drawn as one text equal
// to the one sought.
bool imprime(const TPageLp& page, const std::string& texte) {
  return std::any_of(page.Textes.begin(), page.Textes.end(), [&](const TTexteLp& t) { return t.Chaine == texte; });
}

}  // namespace

TEST_F(ImpressionPreparationClasses, EachClassIsRebuiltInATableOfItsOwnAndPrinted) {
  // The display shows 6B.
  TSessionPrevision& s = SessionPrevision(Base);
  s.TablePreparation = std::make_shared<TTablePreparation>(Base);
  // The session's table is filled with 6B alone, so a rebuild of 6A that went through it would
  // change its rows.
  s.TablePreparation->Remplir({Classe6B}, true, s.ColonneTriPreparation);
  const std::size_t affichees = s.TablePreparation->NombreLignes();
  // Rows are numbered from 1, so the count is also the index of the last row; its first service
  // serves as a witness to compare after the extraction.
  const std::uint32_t premier = s.TablePreparation->LigneAffichee(affichees)->PremierService();

  const std::vector<TBlocImpPreparation> blocs = BlocsImpPreparation(Base, true, {});
  ASSERT_EQ(blocs.size(), 2u);
  EXPECT_EQ(blocs[0].Titre, TraduireOuCle("FicImpPreparationServiceClasseServiceDeLaClasse") + " 6A : M1");
  std::vector<std::array<std::string, 3>> services;  // subject, courses, durations
  for (const TRangImpPreparation& r : blocs[0].Rangs)
    if (!r.TitreGroupe) services.push_back({r.Textes[0], r.Textes[7], r.Textes[8]});
  // Sorting by subject puts FRANC at 0 and MATHS at 1, whatever order the display's sort column
  // gives.
  std::sort(services.begin(), services.end());
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0][0], "FRANC");
  EXPECT_EQ(services[0][1], "2");  // one split slot of 2: two courses (the display counts four)
  EXPECT_EQ(services[1][0], "MATHS");
  EXPECT_EQ(services[1][1], "2");
  // The flags go with the durations one by one: 60 minutes every week, 90 every other week, which
  // is the one marked (Q).
  EXPECT_EQ(services[1][2], TexteDureesCoursImpPreparation(Base, {60, 90}, {false, true}));
  EXPECT_NE(services[1][2].find("(Q)"), std::string::npos);
  // A whole hour is written without its zero minutes, so no "00" may appear for the 60 minutes.
  EXPECT_EQ(services[1][2].find("00"), std::string::npos) << services[1][2];
  EXPECT_TRUE(blocs[0].Rangs.front().TitreGroupe);  // the MEF's row first
  // The display's own rows are those of 6B still.
  ASSERT_EQ(s.TablePreparation->NombreLignes(), affichees);
  EXPECT_EQ(s.TablePreparation->LigneAffichee(affichees)->PremierService(), premier);
  // Without the extraction: the display's rows, titled by the class selected.
  const std::vector<TBlocImpPreparation> affiche = BlocsImpPreparation(Base, false, {Classe6B});
  ASSERT_EQ(affiche.size(), 1u);
  EXPECT_EQ(affiche[0].Titre, TitreClasseImpPreparation(Base, Classe6B));
  EXPECT_EQ(affiche[0].Rangs.size(), affichees);

  // The cells drawn on the page of a run.
  TContexteImpression contexte;
  TServicesRapportLp recueil;
  TPanneauReglagesImpression panneau;
  TPossede<TRapportOldListeZOK> rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, recueil);
  essai::CorpsPageEntiere(rapport->Options());
  auto* imprimable = Creer<TImprimablePreparationServiceClasse>(*rapport);
  rapport->AssocierImprimanteListe(panneau);
  rapport->GetOptionsOldListe().NombreLignesEnTete = 0;
  rapport->CalculerEspaceColonnes();
  // Read only once the heading lines are set to 0 and the column space computed, since the blocks
  // are laid out on this number of lines.
  const std::int32_t parPage = rapport->GetOptionsOldListe().NombreLignesParPage;
  // Leaves room for a block on a single page; the count of two pages below relies on it.
  ASSERT_GT(parPage, 12);
  imprimable->Lignes = LignesImpressionPreparation(blocs, static_cast<std::size_t>(parPage), {});
  ASSERT_TRUE(rapport->ImprimerLignes(static_cast<std::int32_t>(imprimable->Lignes.size()), false));
  ASSERT_EQ(recueil.Pages.size(), 2u);  // each block fills its page
  EXPECT_TRUE(imprime(recueil.Pages[0], blocs[0].Titre));
  EXPECT_TRUE(imprime(recueil.Pages[0], "MATHS"));
  EXPECT_TRUE(imprime(recueil.Pages[0], services[1][2]));
  EXPECT_TRUE(imprime(recueil.Pages[0], TraduireOuCle("FicServiceClassePRVNbCours")));
  EXPECT_TRUE(imprime(recueil.Pages[1], blocs[1].Titre));
  const TJeuxCouleurs p0 = JeuCouleursPredefini(0);
  EXPECT_TRUE(std::any_of(recueil.Pages[0].Fonds.begin(), recueil.Pages[0].Fonds.end(),
                          [&](const auto& f) { return f.second == p0.Claire; }));  // an active service
  EXPECT_TRUE(std::any_of(recueil.Pages[0].Fonds.begin(), recueil.Pages[0].Fonds.end(),
                          [&](const auto& f) { return f.second == p0.Sombre; }));  // the MEF's title
  // The session outlives this function's variables, so the table built on this base is taken out
  // of it by hand.
  s.TablePreparation.reset();
}

class ImpressionPreparationDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-preparation", essai::DescriptionEcoleSimple(0, 1, 1, 2, 1), 3);
    Fichier = Dossier / "preparation.pdf";
    for (const std::uint32_t c : Ecole.Classes) {
      TypeServicePrevisionnel s;
      ArticleParDefautServicePrevisionnel(Base, s);
      s.Classe = c;
      s.Matiere = Ecole.Matieres[0];
      // Durations are fractions of a day: 3.0 / 24 is three hours.
      s.DureeClasse = 3.0 / 24;
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0));
    }
  }
  void TearDown() override {
    // The table was built on Base, so it goes before the parent class takes down its own set-up.
    SessionPrevision(Base).TablePreparation.reset();
    essai::EssaiDialoguesListes::TearDown();
  }
};

TEST_F(ImpressionPreparationDialogue, TheDisplaysRowsPrintToPDF) {
  TSessionPrevision& s = SessionPrevision(Base);
  s.TablePreparation = std::make_shared<TTablePreparation>(Base);
  s.TablePreparation->Remplir(Ecole.Classes, true, s.ColonneTriPreparation);
  std::unique_ptr<TFicheImpPreparationServiceClasse> dialogue(
      TFicheImpPreparationServiceClasse::Creer(Base, EnvironnementImpression()));
  // No class has a level: nothing to extract.
  EXPECT_EQ(dialogue->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The dialog asks for the selected classes through this function, which stands in for the window
  // that would normally supply them.
  dialogue->ClassesSelectionnees = [this] { return Ecole.Classes; };
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  // Chooses the display's rows, as the extraction by level has nothing to give here.
  panneau.Modele().SetChoixDonnees(ChoixImpSelection);
  // The PDF target has to be chosen before the print button is pressed, as that click starts the
  // run.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  // The expected texts are looked up by the same keys as the print's, so the check doesn't depend
  // on the wording of a language.
  for (const std::string& attendu : {TraduireOuCle("FicImpPreparationServiceClasseServicePourLesClassesSansNiveau"),
                                     TraduireOuCle("FicServiceClassePRVMatiere"), TraduireOuCle("FicServiceClassePRVRed")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // No extension here: pdftoppm adds ".png" to the name it is given, and with -singlefile no page
  // number.
  const std::string png = (Dossier / "page").string();
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + Fichier.string() + "' '" + png + "'");
  Enregistrer(QImage((png + ".png").c_str()), "impression-preparation-page");
}

}  // namespace brevanor::test
