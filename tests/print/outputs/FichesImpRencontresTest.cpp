// The parent-teacher meeting print dialogs, members of the list family, opened headless on a
// school built by the product's orders with invented families and the meetings stood in for:
// refused without data, printed to PDF files read back with pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/lists/OutilsRencontresImp.h"
#include "platform/Dates.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

class FichesImpRencontres : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiches-rencontres", essai::DescriptionEcoleSimple(0, 2, 12, 2, 1), 2);
    Fichier = Dossier / "rencontres.pdf";
    r.base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
    Familles.Base = Base;
  }
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const TDeclarationListeRessource& d,
                                                  std::unique_ptr<IContenuListeRessource> contenu) {
    auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(d, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
    dialogue->Proprietes = Sac.get();
    dialogue->show();
    return dialogue;
  }
  TRencontreImp& Rencontre(std::uint32_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables,
                           std::int32_t place, std::int32_t duree, std::uint8_t voeuProf = 1, std::uint8_t voeuEleve = 1) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    m.Session = 1;
    m.Professeur = professeur;
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Place = place;
    m.Duree = duree;
    m.Etat = 1;
    m.VoeuProfesseur = voeuProf;
    m.VoeuEleve = voeuEleve;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
    return r.Rencontres.back();
  }
  std::string ImprimerPdf(TFicheImpRessourceListe& d, bool parRessource = false) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = parRessource;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    const auto fichiers = FichiersPDF();
    return fichiers.empty() ? std::string() : fichiers.front().string();
  }
  std::string ImprimerSurImprimante(TFicheImpRessourceListe& d, bool noirEtBlanc) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    panneau.SetCible(CibleImpImprimante);
    panneau.SetNoirEtBlanc(noirEtBlanc);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    return Imprimante.FichierPdf;
  }
  // The pages of a PDF file as pdftotext lays them out.
  static std::vector<std::string> Pages(const std::string& pdf) {
    const std::string texte = essai::Commande("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    for (std::size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
      fin = texte.find('\f', debut);
      if (fin == std::string::npos) fin = texte.size();
      if (texte.find_first_not_of(" \n", debut) < fin) pages.push_back(texte.substr(debut, fin - debut));
    }
    return pages;
  }
  QImage Image(const std::string& pdf, int page, const std::string& nom) {
    const fs::path base = Dossier / nom;
    (void)essai::Commande("pdftoppm -r 50 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -singlefile -png '" + pdf + "' '" + base.string() + "'");
    return QImage((base.string() + ".png").c_str());
  }
  // Pixels close to a colour (0x00BBGGRR).
  static int Pixels(const QImage& image, TColor couleur) {
    const QColor c(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (std::abs(p.red() - c.red()) < 12 && std::abs(p.green() - c.green()) < 12 && std::abs(p.blue() - c.blue()) < 12)
          ++n;
      }
    return n;
  }
  // Every teacher a column of the planning, two by room.
  void ColonnesPlanning() {
    for (std::size_t i = 0; i < Ecole.Professeurs.size(); ++i)
      r.Colonnes.push_back({Ecole.Professeurs[i], static_cast<std::int32_t>(i % 2)});
  }

  TRencontresEssai r;
  TFamillesEssai Familles;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FichesImpRencontres, SessionPlanningRefusedWithoutColumnsOrMinutes) {
  const std::string refus = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  EXPECT_EQ(Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, &r, &r))
                ->MessageImpressionImpossible,
            refus);
  ColonnesPlanning();
  r.LaSession.Duree = 0;
  EXPECT_EQ(Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, &r, &r))
                ->MessageImpressionImpossible,
            refus);
  EXPECT_EQ(Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, nullptr, nullptr))
                ->MessageImpressionImpossible,
            refus);
}

TEST_F(FichesImpRencontres, SessionPlanningNinePagesTeacherPageByTeacherPage) {
  ColonnesPlanning();
  r.LaSession = {"Rencontres de décembre", 0, 8 * 60, 200};
  // The first two share their room; the next two have none.
  r.Salles[Ecole.Professeurs[0]] = r.Salles[Ecole.Professeurs[1]] = "Salle 101";
  const std::uint32_t e = Familles.Eleve("LEGER", "Noé", Ecole.Classes[0]);
  const std::uint32_t g = Familles.Responsable("LEGER", "Anne");
  Familles.Lier(e, g);
  // From 9:20 for 20 minutes: across the first two slices of 90 minutes.
  Rencontre(Ecole.Professeurs[0], e, {g}, 9 * 60 + 20, 20, 2, 1);
  TOptionsPlanningRencontre o;
  o.ProfesseursParPage = 5;
  o.MinutesParPage = 90;
  EcrireOptionsPlanningRencontre(*Sac, o);
  auto dialogue = Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, &r, &r));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->height(), 472);
  ASSERT_NE(dialogue->ControleMembre("BoxNombreHeuresParPage"), nullptr);
  const std::string pdf = ImprimerPdf(*dialogue);
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    fs::create_directories(BREVANOR_DOSSIER_IMAGES);
    (void)essai::Commande("pdftoppm -r 90 -f 1 -l 1 -singlefile -png '" + pdf + "' '" +
                          std::string(BREVANOR_DOSSIER_IMAGES) + "/impression-planning-rencontres'");
  }
  const std::vector<std::string> pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 9u);
  const std::string premier = TAccesProfesseurs::GetNom(Base, Ecole.Professeurs[0]);
  const std::string sixieme = TAccesProfesseurs::GetNom(Base, Ecole.Professeurs[5]);
  const std::string onzieme = TAccesProfesseurs::GetNom(Base, Ecole.Professeurs[10]);
  for (std::size_t p = 0; p < 9; ++p) {
    EXPECT_NE(pages[p].find("Rencontres de décembre"), std::string::npos) << p;
    const std::string& attendu = p < 3 ? premier : p < 6 ? sixieme : onzieme;
    EXPECT_NE(pages[p].find(attendu), std::string::npos) << p << "\n" << pages[p];
  }
  // The meeting on both slices it crosses, not on the third; the teacher without room.
  EXPECT_NE(pages[0].find("LEGER Noé"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("LEGER Noé"), std::string::npos) << pages[1];
  EXPECT_EQ(pages[2].find("LEGER Noé"), std::string::npos) << pages[2];
  EXPECT_NE(pages[0].find("Salle 101"), std::string::npos);
  EXPECT_NE(pages[0].find("Sans salle"), std::string::npos);
  // The last slice draws 20 minutes: 11h00 and 11h15, no later quarter.
  EXPECT_NE(pages[2].find("11h15"), std::string::npos) << pages[2];
  EXPECT_EQ(pages[2].find("11h30"), std::string::npos) << pages[2];
}

TEST_F(FichesImpRencontres, SessionPlanningBlackAndWhiteInItsGreysAndThePanelOptionKept) {
  r.Colonnes = {{Ecole.Professeurs[0], 0}};
  const std::uint32_t e = Familles.Eleve("LEGER", "Noé", Ecole.Classes[0]);
  Rencontre(Ecole.Professeurs[0], e, {}, 8 * 60 + 30, 60, 2, 2);
  TOptionsPlanningRencontre o;
  o.Desiderata = true;
  EcrireOptionsPlanningRencontre(*Sac, o);
  const TColor prioritaire = CouleurVoeuPlanning(2, false), gris = CouleurVoeuPlanning(2, true);
  {
    auto couleur = Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, &r, &r));
    const QImage page = Image(ImprimerSurImprimante(*couleur, false), 1, "couleur");
    EXPECT_GT(Pixels(page, prioritaire), 50);
  }
  auto nb = Ouvrir(DeclarationPlanningRencontre, std::make_unique<TContenuPlanningRencontreImp>(Base, &r, &r));
  const QImage page = Image(ImprimerSurImprimante(*nb, true), 1, "nb");
  EXPECT_EQ(Pixels(page, prioritaire), 0);
  EXPECT_GT(Pixels(page, gris), 50);
  EXPECT_TRUE(nb->SortieZOK()->Forme().Modele().NoirEtBlanc());
}

TEST_F(FichesImpRencontres, StudentListsOneFileAStudentNamedWithTheBirthDateInTheChosenFolder) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t e1 = Familles.Eleve("BRUN", "Zoé", Ecole.Classes[0], platform::EncoderDate(2009, 5, 3));
  const std::uint32_t e2 = Familles.Eleve("ROCHE", "Paul", Ecole.Classes[1], platform::EncoderDate(2010, 1, 20));
  const std::uint32_t g1 = Familles.Responsable("BRUN", "Marc"), g2 = Familles.Responsable("ROCHE", "Anne");
  Familles.Lier(e1, g1);
  Familles.Lier(e2, g2);
  Rencontre(p, e1, {g1}, 9 * 60, 10);
  Rencontre(p, e2, {g2}, 9 * 60 + 10, 10);
  TOptionsListeRencontre saved;
  saved.UnElementParPage = false;
  EcrireOptionsListeRencontre(*Sac, saved);
  // The student list the meetings display shows.
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  auto dialogue = Ouvrir(DeclarationListeRencontreParentsProfesseur,
                         std::make_unique<TContenuListeRencontreParentsProfesseurImp>(Base, &r, &r, GenreRencontreEleves));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  ASSERT_NE(dialogue->ControleMembre("CheckBoxUnElementParPage"), nullptr);
  QTest::mouseClick(dialogue->SortieZOK()->Forme().ChoixDonnee(1), Qt::LeftButton);
  ASSERT_EQ(dialogue->SortieZOK()->Forme().Modele().ChoixDonnees(), 1);
  (void)ImprimerPdf(*dialogue, true);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  for (const fs::path& f : fichiers) EXPECT_EQ(f.parent_path(), Fichier.parent_path()) << f;
  // The birth date's slashes make no folder: the name ends with its digits.
  const auto brun = std::find_if(fichiers.begin(), fichiers.end(),
                                 [](const fs::path& f) { return f.filename().string().ends_with("BRUN Zoe 03052009.pdf"); });
  ASSERT_NE(brun, fichiers.end()) << fichiers[0] << " " << fichiers[1];
  const std::string texte = essai::Commande("pdftotext -layout '" + brun->string() + "' -");
  EXPECT_NE(texte.find("BRUN Zoé"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("ROCHE"), std::string::npos) << texte;
  dialogue.reset();
  EXPECT_FALSE(Sac->LireBooleen("UnElementParPage", true));
}

// The meeting lists offer no choice of all: it is disabled and a saved one becomes the
// extraction, the session's people.
TEST_F(FichesImpRencontres, MeetingListsOfferNoChoiceOfAllAndASavedOneBecomesTheExtraction) {
  const std::uint32_t e = Familles.Eleve("BRUN", "Zoé", Ecole.Classes[0]);
  Familles.Lier(e, Familles.Responsable("BRUN", "Marc"));
  Rencontre(Ecole.Professeurs[0], e, {}, 9 * 60, 10);
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  TPossede<TProprietes> interface = CreerPossede<TProprietes>();
  interface->Modifier("ChoixDonnees", ValeurPropEntier(ChoixImpTout));
  Sac->Modifier("OptionsInterface", ValeurPropProprietes(std::move(interface)));
  auto dialogue = Ouvrir(DeclarationListeRencontreParentsProfesseur,
                         std::make_unique<TContenuListeRencontreParentsProfesseurImp>(Base, &r, &r, GenreRencontreEleves));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  EXPECT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpExtraction);
  EXPECT_FALSE(panneau.ChoixDonnee(ChoixImpTout)->isEnabled());
  EXPECT_FALSE(panneau.ChoixDonnee(ChoixImpTout)->Checked());
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpExtraction)->Checked());
  // Its options page is captioned as the contents.
  EXPECT_EQ(panneau.Page(2)->Caption().toStdString(), TraduireOuCle("WinImpressionContenu"));
  (void)Rendu(*dialogue, "liste-rencontres-dialogue");
}

TEST_F(FichesImpRencontres, DisplayMeetingListPrintsItsRowsAndPriorities) {
  EXPECT_EQ(Ouvrir(DeclarationListeRencontre, std::make_unique<TContenuListeRencontreImp>(Base, &r))
                ->MessageImpressionImpossible,
            TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  const std::uint32_t e = Familles.Eleve("BRUN", "Zoé", Ecole.Classes[0]);
  const std::uint32_t g = Familles.Responsable("BRUN", "Marc");
  Rencontre(Ecole.Professeurs[0], e, {g}, 9 * 60, 10, 3, 0);  // priority 7
  Rencontre(Ecole.Professeurs[1], e, {g}, 1440, 10, 2, 2).Etat = 0;  // priority 0, not placed
  auto dialogue = Ouvrir(DeclarationListeRencontre, std::make_unique<TContenuListeRencontreImp>(Base, &r));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->height(), 394);
  const std::vector<std::string> pages = Pages(ImprimerPdf(*dialogue));
  ASSERT_EQ(pages.size(), 1u);
  const std::string& t = pages[0];
  EXPECT_NE(t.find(TraduireOuCle("FicImpListeRencontreListe")), std::string::npos) << t;
  // The not-placed text, shortened to its narrow column.
  const std::string nonPlace = TraduireOuCle("FicImpListerencontreNonPlace").substr(0, 8);
  EXPECT_NE(t.find(nonPlace), std::string::npos) << t;
  EXPECT_NE(t.find("BRUN Zoé"), std::string::npos) << t;
  // The priorities print from 1: 7 as "8", 0 as "1", on their meetings' lines.
  const auto ligne = [&](std::string_view morceau) {
    const std::size_t i = t.find(morceau);
    if (i == std::string::npos) return std::string();
    const std::size_t debut = t.rfind('\n', i) + 1;
    return t.substr(debut, t.find('\n', i) - debut);
  };
  EXPECT_NE(ligne("9h00").find(" 8 "), std::string::npos) << ligne("9h00");
  EXPECT_NE(ligne(nonPlace).find(" 1 "), std::string::npos) << t;
  EXPECT_NE(t.find(TraduireOuCle("FicImpListeRencontreLegendePriorite")), std::string::npos) << t;
}

}  // namespace brevanor::test
