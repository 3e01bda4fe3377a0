// The list reports of the print dialogs over the print settings panel's model, with targets
// that lay out at 254 dpi on the one-unit-per-character measure and services that record
// the wait box and answer the preview.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor::test {

namespace {

using essai::TCibleListeEssai;
using essai::TImprimableColonnesEssai;

// A target that counts its runs and their ends; the printer one has printer options.
class TCibleRapportListeEssai : public TCibleListeEssai {
 public:
  TCibleRapportListeEssai(TRapport* r, bool imprimante) : TCibleListeEssai(r), Imprimante(imprimante) {}
  bool Imprimante;
  int Executions = 0, Fins = 0;
  // The base class already gives PDF options, so the printer is the one case to treat here.
  TPossede<TOptionsCible> CreerOptions() override {
    if (Imprimante) return CreerPossede<TOptionsCibleImprimante>();
    return TCibleListeEssai::CreerOptions();
  }
  bool Executer() override {
    ++Executions;
    return true;
  }
  // Counts the end, then hands over to the base class, whose own ending must still take place.
  void Terminer() override {
    ++Fins;
    TCibleListeEssai::Terminer();
  }
  // Lets the pages be grouped into documents by the resource they show; the test with two teachers
  // relies on it.
  void NouveauDocument(std::int32_t page) override { AjouterPageParRessource(*this, page); }
};

class TServicesRapportEssai : public IServicesRapportListe {
 public:
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& r) override { return Creer(r, true); }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& r) override { return Creer(r, false); }
  // Answers no progress object, so a run here goes on without one; the text and options are kept
  // for the tests.
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t options) override {
    Patiences.emplace_back(texte, options);
    Ouverte = true;
    return nullptr;
  }
  void FermerPatience() override { Ouverte = false; }
  bool Apercu(TRapport& rapport, std::uint8_t cible, const std::function<bool()>&) override {
    ApercuCible = cible;
    // Must be read during the preview: once the run has ended, the report counts 0 pages again.
    PagesApercu = rapport.NombrePages();
    return ReponseApercu;
  }
  void ActualiserCopies(std::int32_t copies) override { Copies = copies; }

  TPossede<TCibleRapport> Creer(TRapport& r, bool imprimante) {
    auto c = CreerPossede<TCibleRapportListeEssai>(&r, imprimante);
    // The caller owns the target and the map just points to it. The keys 1 and 3 are the numbers
    // of the printer and PDF targets; a second creation replaces the entry, so Cible(n) gives the
    // latest one.
    Cibles[imprimante ? 1 : 3] = c.get();
    return c;
  }
  std::map<int, TCibleRapportListeEssai*> Cibles;
  std::vector<std::pair<std::string, std::uint32_t>> Patiences;
  bool Ouverte = false, ReponseApercu = false;
  std::uint8_t ApercuCible = 0;
  std::int32_t PagesApercu = 0, Copies = 0;
};

class RapportListe : public ::testing::Test {
 protected:
  void SetUp() override { Construire(); }
  // Also called in the middle of a test, to stand for a dialog opened anew: panel, report and
  // targets are replaced, so whatever is found afterwards came from the saved options and not from
  // the earlier objects. The old panel is destroyed while the old report still exists.
  void Construire() {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{"Collège Ravel", "ecole.bvn"}, services);
    essai::CorpsPageEntiere(rapport->Options());
    imprimable = Creer<TImprimableColonnesEssai>(*rapport);
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().Titre = "Liste des salles";
  }
  // Throws if no target of that number has been created, rather than adding a null entry as the
  // map's brackets would.
  TCibleRapportListeEssai& Cible(int n) { return *services.Cibles.at(n); }

  // The order matters at destruction: the report goes first, before the panel, the services and
  // the context it was built with.
  TContexteImpression contexte;
  TServicesRapportEssai services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportOldListeZOK> rapport;
  TImprimableColonnesEssai* imprimable = nullptr;
};

}  // namespace

TEST_F(RapportListe, AListReportNamesTheSchoolInPortraitWithoutFooter) {
  const TOptionsRapport& o = rapport->Options();
  EXPECT_EQ(o.TexteEtablissement, "Collège Ravel");
  EXPECT_EQ(o.TexteBase, "ecole.bvn");
  EXPECT_EQ(o.NomProduit, "Brevanor");
  // A second report is needed for the footer: the fixture has already switched its own off through
  // CorpsPageEntiere, so checking that one would prove nothing.
  auto autre = CreerPossede<TRapportListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  EXPECT_FALSE(autre->Options().AvecPied);
  EXPECT_TRUE(autre->Options().LignesPied.empty());
  EXPECT_EQ(autre->Options().Orientation, 0);
  // The panel holds the program's printer and PDF targets, and the report.
  EXPECT_TRUE(panneau->ACible(CibleImpImprimante));
  EXPECT_TRUE(panneau->ACible(CibleImpPDF));
  EXPECT_FALSE(panneau->ACible(CibleImpEmail));
  EXPECT_EQ(panneau->Rapport, rapport.get());
  EXPECT_EQ(rapport->GetCible(), &Cible(1));
}

TEST_F(RapportListe, TheOrientationTurnsThePDFPicture) {
  TOptionsCiblePDF* pdf = panneau->OptionsDuPDF();
  ASSERT_NE(pdf, nullptr);
  pdf->RenduImage.Largeur = 800;
  pdf->RenduImage.Hauteur = 600;
  // Portrait puts the smaller side across, so 800 x 600 becomes 600 x 800; landscape swaps the two
  // back.
  rapport->SetPortrait(true);
  EXPECT_EQ(pdf->RenduImage.Largeur, 600);
  EXPECT_EQ(pdf->RenduImage.Hauteur, 800);
  rapport->SetPortrait(false);
  EXPECT_EQ(rapport->Options().Orientation, 1);
  EXPECT_EQ(pdf->RenduImage.Largeur, 800);
  EXPECT_EQ(pdf->RenduImage.Hauteur, 600);
}

TEST_F(RapportListe, SavedOptionsWithoutInterfaceGiveTheSelectionAndThePrinter) {
  // Both values differ from the ones expected after reading, so the test shows that missing
  // interface options lead to the selection and the printer.
  panneau->SetChoixDonnees(ChoixImpTout);
  panneau->SetCible(CibleImpPDF);
  auto possede = CreerPossede<TProprietes>();
  TProprietes& sac = *possede;
  ASSERT_TRUE(rapport->EcrireOptions(sac));
  ASSERT_TRUE(sac.Existe("OptionsInterface.ChoixDonnees"));
  (void)sac.Extraire("OptionsInterface");
  Construire();
  rapport->LireOptions(sac);
  EXPECT_TRUE(rapport->OptionsLues());
  EXPECT_EQ(panneau->ChoixDonnees(), ChoixImpSelection);
  EXPECT_EQ(panneau->NumeroCible(), CibleImpImprimante);
  EXPECT_EQ(rapport->GetCible(), &Cible(1));
  // A bag without the report's nodes reads nothing, and the panel is shown all the same.
  auto videPossede = CreerPossede<TProprietes>();
  TProprietes& vide = *videPossede;
  auto interface = CreerPossede<TProprietes>();
  // No target is registered under 7, and the panel must still end up on the printer.
  interface->Ajouter("CibleImpression", ValeurPropEntier(7));
  vide.Ajouter("OptionsInterface", ValeurPropProprietes(std::move(interface)));
  rapport->LireOptions(vide);
  EXPECT_FALSE(rapport->OptionsLues());
  EXPECT_EQ(panneau->NumeroCible(), CibleImpImprimante);
}

TEST_F(RapportListe, ASavedPDFTargetComesBackWithItsOptions) {
  panneau->SetChoixDonnees(ChoixImpExtraction);
  panneau->SetCible(CibleImpPDF);
  panneau->OptionsDuPDF()->UnDocumentParRessource = true;
  rapport->GetOptionsListe().Police.TailleSouhaitee = 11;
  auto possede = CreerPossede<TProprietes>();
  TProprietes& sac = *possede;
  ASSERT_TRUE(rapport->EcrireOptions(sac));
  // The target is saved by its number, 3 for the PDF one.
  EXPECT_EQ(sac.LireEntier("OptionsInterface.CibleImpression", 0), 3);
  // The new panel starts without the extraction, the PDF target or the font size of 11, so the
  // checks below prove that they were read from the bag.
  Construire();
  rapport->LireOptions(sac);
  EXPECT_EQ(panneau->ChoixDonnees(), ChoixImpExtraction);
  EXPECT_EQ(panneau->NumeroCible(), CibleImpPDF);
  EXPECT_EQ(rapport->GetCible(), &Cible(3));
  EXPECT_TRUE(panneau->OptionsDuPDF()->UnDocumentParRessource);
  EXPECT_EQ(rapport->GetOptionsListe().Police.TailleSouhaitee, 11);
}

TEST_F(RapportListe, AValueOfAnotherKindPassesOnAndThePanelIsShownAllTheSame) {
  panneau->SetCible(CibleImpPDF);
  rapport->SetCible(&Cible(1), CibleImpImprimante);  // out of step with the panel
  auto sac = CreerPossede<TProprietes>();
  // An integer stands where a bag of properties is expected, which makes the reading throw.
  sac->Ajouter("OptionsRapport", ValeurPropEntier(3));
  EXPECT_THROW(rapport->LireOptions(*sac), EExceptionProprieteTypeMismatch);
  // Even though the exception left LireOptions, the report has been brought back to the panel's
  // PDF target; otherwise it would print to another target than the one displayed.
  EXPECT_EQ(rapport->GetCible(), &Cible(3));
}

TEST_F(RapportListe, TheWaitBoxOfAPrintCommand) {
  rapport->DebuterTraitement();
  rapport->TerminerTraitement();
  // With true the box is opened with the gauge options, without an argument with the scrolling
  // ones; the two recorded entries are compared in that order.
  rapport->DebuterTraitement(true);
  EXPECT_TRUE(services.Ouverte);
  rapport->TerminerTraitement();
  EXPECT_FALSE(services.Ouverte);
  ASSERT_EQ(services.Patiences.size(), 2u);
  EXPECT_EQ(services.Patiences[0].second, OptionsPatienceDefilement);
  EXPECT_EQ(services.Patiences[1].second, OptionsPatienceJauge);
  EXPECT_EQ(services.Patiences[0].first, essai::Traduit("WinImpressionCommunListeZOKTraitementEnCours"));
}

TEST_F(RapportListe, APreviewClosedWithoutOkAnswersFalseAndEndsTheTargetsRun) {
  // The row count must be set before Lancer; five rows fit on one page here, hence the single page
  // seen by the preview.
  ASSERT_TRUE(rapport->SetNombreLignes(5));
  EXPECT_GT(rapport->GetOptionsOldListe().NombreLignesParPage, 0);
  // Taken as a starting point because the counter covers the target's whole life, including
  // anything done while the rows were being set.
  const int fins = Cible(1).Fins;
  EXPECT_FALSE(rapport->Lancer(true));
  EXPECT_EQ(services.ApercuCible, 1);
  EXPECT_EQ(services.PagesApercu, 1);
  EXPECT_EQ(Cible(1).Fins, fins + 1);
  // Refusing the preview ends the run without executing the target, so nothing is printed.
  EXPECT_EQ(Cible(1).Executions, 0);
  EXPECT_EQ(rapport->NombrePages(), 0);
  EXPECT_EQ(services.Copies, 1);  // the panel's copies follow the printer's
  // The title of the report is the list's.
  EXPECT_EQ(rapport->Options().TitreRapport, "Liste des salles");
  services.ReponseApercu = true;
  EXPECT_TRUE(rapport->ImprimerLignes(5, true));
}

TEST_F(RapportListe, AConfirmationAnsweredCancelPrintsNothing) {
  bool reponse = false;
  int questions = 0;
  // The answer is captured by reference, so changing reponse below changes what the same dialogue
  // replies.
  rapport->SetDialogueConfirmation([&] {
    ++questions;
    return reponse;
  });
  EXPECT_FALSE(rapport->ImprimerLignes(5, false));
  EXPECT_EQ(Cible(1).Executions, 0);
  reponse = true;
  EXPECT_TRUE(rapport->ImprimerLignes(5, false));
  EXPECT_EQ(Cible(1).Executions, 1);
  // The preview asks nothing before it shows.
  EXPECT_FALSE(rapport->ImprimerLignes(5, true));
  EXPECT_EQ(questions, 2);
}

TEST_F(RapportListe, NoRowsOrNoRoomForOneStopTheRun) {
  EXPECT_THROW((void)rapport->SetNombreLignes(0), EExceptionImpressionAucuneDonnee);
  // Not even one data row below the title row: the measure is cleaned up and the columns
  // are defined again before the message leaves.
  Cible(1).ZoneEssai = {1000, 20};
  try {
    (void)rapport->SetNombreLignes(3);
    // Reached only if no exception came, which would otherwise let the test pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_EQ(e.what(), essai::Traduit("ImprimableListeTransEspaceInsuffisant"));
  }
  EXPECT_EQ(rapport->NombrePages(), 0);
  // The two default widths give two columns again. With no page, document or current printable
  // left either, the report can be started afresh after the error.
  EXPECT_EQ(imprimable->NombreColonnesListe(), 2);
  EXPECT_EQ(Cible(1).Documents.NombreDocuments(), 0);
  EXPECT_EQ(rapport->ImprimableCourant(), nullptr);
}

TEST_F(RapportListe, TheMeasureIsInHundredthsOfACentimetreOnTheTarget) {
  // Before the measure is prepared the width is 0, not an error.
  EXPECT_EQ(rapport->LargeurTexteCible("abc"), 0);
  rapport->PreparerMesure();
  ASSERT_NE(rapport->CanvasMesure(), nullptr);
  // One unit a character at 254 dpi: 100 pixels are a centimetre.
  EXPECT_EQ(rapport->LargeurTexteCible(std::string(50, 'x')), 50);
  rapport->LibererMesure();
  EXPECT_EQ(rapport->CanvasMesure(), nullptr);
}

namespace {

// Pages 1 to 3 show teacher 4, pages 4 and 5 teacher 9.
class TImprimableProfesseursEssai : public TImprimableListeRessource {
 public:
  using TImprimableListeRessource::TImprimableListeRessource;
  void DefinirColonnes() override {
    AjouterColonneDessin([](TImprimableOldListe& i, std::int32_t, bool, bool, const TRect& r,
                            TCanevasImp& c) { i.DessinerCellule(c, r, true, clBlack, 0, clWhite, 15, DT_VCENTER, "x"); },
                         300);
  }
  void AllerALigne(std::int32_t) override {}
  // Pages count from 1; outside 1 to 5 there is no resource, which the test uses by asking for
  // page 6.
  std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) override {
    if (page < 1 || page > 5) return std::nullopt;
    return TRessourceImp{page <= 3 ? 4u : 9u, GenreImpProfesseur};
  }
};

// The stray spaces around the guardian's names and the missing birth date of number 2 are
// deliberate: they show which kinds of name are trimmed and which are not.
class TNomsEssai : public INomsRessourcesImp {
 public:
  std::string NomProfesseur(std::uint32_t n) override { return n == 4 ? "ARAGON L." : "BRASSENS G."; }
  std::string NomGroupe(std::uint32_t) override { return "G1"; }
  std::string NomClasse(std::uint32_t) override { return "3A"; }
  std::string NomPartie(std::uint32_t) override { return "3A <Latin>"; }
  std::string NomPrenomEleve(std::uint32_t) override { return "DUPONT Marie"; }
  std::string DateNaissanceEleve(std::uint32_t n) override { return n == 1 ? "12/03/2011" : ""; }
  std::string NomResponsable(std::uint32_t) override { return " MARTIN"; }
  std::string PrenomsResponsable(std::uint32_t n) override { return n == 1 ? "Paul Jean " : ""; }
};

}  // namespace

TEST(RapportListeRessources, PagesOfTwoTeachersMakeTwoDocumentsNamedAfterThem) {
  TContexteImpression contexte;
  TServicesRapportEssai services;
  TPanneauReglagesImpression panneau;
  auto rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  essai::CorpsPageEntiere(rapport->Options());
  auto* imprimable = Creer<TImprimableProfesseursEssai>(*rapport);
  TNomsEssai noms;
  imprimable->Noms = &noms;
  rapport->AssocierImprimanteListe(panneau);
  // Works out how many rows a page holds, so that the row count below can be chosen to fill
  // exactly five pages.
  rapport->CalculerEspaceColonnes();
  const std::int32_t parPage = rapport->GetOptionsOldListe().NombreLignesParPage;
  ASSERT_GT(parPage, 0);
  ASSERT_TRUE(rapport->SetNombreLignes(5 * parPage));
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 5);
  const TListeDocuments& d = services.Cibles.at(1)->Documents;
  ASSERT_EQ(d.NombreDocuments(), 2);
  EXPECT_EQ(d.GetNomDocument(0), "ARAGON L.");
  EXPECT_EQ(d.GetNomDocument(1), "BRASSENS G.");
  // Documents are numbered from 0, so this is the second teacher's, made of pages 4 and 5.
  EXPECT_EQ(d.GetPages(1).Nombre(), 2u);
  rapport->Terminer();
  // Starts as true so that the call is seen to reset it when the page has no resource.
  bool nouveau = true;
  EXPECT_EQ(imprimable->GetNomDocument(6, nouveau), "");
  EXPECT_FALSE(nouveau);
}

TEST(RapportListeRessources, DocumentNamesByKind) {
  TNomsEssai noms;
  EXPECT_EQ(NomDocumentRessource(noms, {1, GenreImpEleve}), "DUPONT Marie 12/03/2011");
  // The separating space stays when a pupil has no birth date, whereas a guardian's name loses its
  // outer spaces.
  EXPECT_EQ(NomDocumentRessource(noms, {2, GenreImpEleve}), "DUPONT Marie ");
  EXPECT_EQ(NomDocumentRessource(noms, {1, GenreImpResponsable}), "MARTIN Paul Jean");
  EXPECT_EQ(NomDocumentRessource(noms, {2, GenreImpResponsable}), "MARTIN");
  EXPECT_EQ(NomDocumentRessource(noms, {1, GenreImpPartie}), "3A <Latin>");
  // A kind without a naming rule gives an empty name instead of failing, as the kind number 6 also
  // shows.
  EXPECT_EQ(NomDocumentRessource(noms, {1, GenreImpSalle}), "");
  EXPECT_EQ(NomDocumentRessource(noms, {1, 6}), "");
}

TEST(RapportListeRessources, TheListOfResourcesWalksItsTable) {
  TTableRessourcesImp table;
  table.Ajouter(3, GenreImpClasse);
  table.Ajouter(8, GenreImpPartie);
  auto liste = CreerPossede<impression::TListeRessources>(table);
  table.Ajouter(9, GenreImpClasse);  // a copy: the list keeps its two rows
  EXPECT_EQ(liste->RessourceCourante(), (TRessourceImp{3, GenreImpClasse}));
  liste->LigneSuivante();
  EXPECT_EQ(liste->RessourceCourante(), (TRessourceImp{8, GenreImpPartie}));
  liste->LigneSuivante();
  EXPECT_TRUE(liste->LignesFinies());
  // Past the last row the list answers an empty resource rather than reading outside its table.
  EXPECT_EQ(liste->RessourceCourante(), (TRessourceImp{0, 0}));
}

TEST(RapportListeColonnes, ThePrintedColumnsOfACatalogueList) {
  TCatalogueColonnesMemoire catalogue;
  // The assertion inside leaves only the lambda when it fails; the test itself would go on with
  // the row missing.
  const auto ligne = [&](std::uint8_t liste, const std::string& id, std::uint8_t options, std::int32_t largeur) {
    TLigneCatalogueColonne l;
    l.Genre = 2;
    l.Reserve = CibleCatalogueImpression;
    l.NumeroListe = liste;
    l.Identifiant = id;
    l.Options = options;
    l.Largeurs[0] = largeur;
    ASSERT_TRUE(catalogue.Ajouter(l));
  };
  ligne(15, "ColSalleNom", 3, 94);
  ligne(15, "ColSalleCapacite", 1, 40);  // offered, not shown
  ligne(15, "ColSalleBatiment", 3, 48);
  ligne(9, "ColClasseNom", 3, 60);
  ligne(15, std::string(30, 'C'), 3, 10);
  const TConvertisseurUnitesImp imprimante(300, 300);
  // Each width gains 2 and is scaled by 300 / 96: (94 + 2) gives 300, and (10 + 2) gives 37.5, cut
  // to 37. The row of list 9 and the column not shown are left out.
  const TypeListeInfosColonneImp c = TInfosColonneImp::ListeColonnes(catalogue, 2, 15, imprimante);
  // In key order; (48 + 2) screen pixels are 156.25 printer pixels, truncated.
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], (TypeInfosColonneImp{std::string(30, 'C'), 37}));
  EXPECT_EQ(c[1], (TypeInfosColonneImp{"ColSalleBatiment", 156}));
  EXPECT_EQ(c[2], (TypeInfosColonneImp{"ColSalleNom", 300}));
  std::uint32_t numero = 0;
  // The key holds 30 characters, so a longer identifier is found through its first 30.
  EXPECT_TRUE(TInfosColonneImp::ChercherColonne(catalogue, 2, 15, std::string(30, 'C') + "DEPASSE", numero));
  EXPECT_EQ(TInfosColonneImp::LireColonne(catalogue, numero).Largeurs[0], 10);
  EXPECT_FALSE(TInfosColonneImp::ColonneExiste(catalogue, 2, 9, "ColSalleNom"));
}

TEST(RapportListeOutils, LevelColoursPeriodTitlesAndRepeats) {
  TJeuxCouleurs jeu;
  jeu.Claire = 0x111111;
  jeu.Moyen2 = 0x222222;
  jeu.Sombre = 0x333333;
  struct TCas {
    std::int32_t niveau;
    bool noirEtBlanc;
    TColor fond, texte;
  };
  // Level 3 is the one that needs white text, on its dark background. Level 4 has no colour of its
  // own and, like any level tried in black and white, falls back to black on white.
  for (const TCas& c : {TCas{1, false, 0x111111, clBlack}, TCas{2, false, 0x222222, clBlack},
                        TCas{3, false, 0x333333, clWhite}, TCas{4, false, clWhite, clBlack},
                        TCas{3, true, clWhite, clBlack}}) {
    TColor fond = 0, texte = 0;
    TOutilsListe::CouleurNiveau(c.niveau, c.noirEtBlanc, jeu, fond, texte);
    EXPECT_EQ(fond, c.fond) << c.niveau;
    EXPECT_EQ(texte, c.texte) << c.niveau;
  }
  EXPECT_EQ(TOutilsListe::TitreAvecPeriode("Liste", std::nullopt), "Liste");
  EXPECT_EQ(TOutilsListe::TitreAvecPeriode("Liste", TPeriodeTitreImp{false, "  Trimestre 1 "}), "Liste (Trimestre 1)");
  // When the period covers the whole year its own name "T1" is ignored and the translated wording
  // takes its place; a partial period shows its name, trimmed.
  EXPECT_EQ(TOutilsListe::TitreAvecPeriode("Liste", TPeriodeTitreImp{true, "T1"}),
            "Liste (" + essai::Traduit("WinPeriodeAnneeComplete") + ")");
  EXPECT_EQ(TOutilsListe::Repeter("a", "-", 3), "a---");
  EXPECT_EQ(TOutilsListe::Repeter("a", "-", 0), "a");
}

}  // namespace brevanor::test
