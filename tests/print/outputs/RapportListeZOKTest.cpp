// The program's side of the list reports: its printer target's confirmation from the base's
// preferences, its PDF target's folder kept in the common print options, and the preview and
// wait box a list report asks for, on a printer that writes a PDF at 300 dpi.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "OutilsPDF.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Etablissements.h"
#include "netbase/NetBase.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

using essai::ChampInfo;
using essai::Commande;

namespace {

namespace fs = std::filesystem;
using essai::ChampInfo;
using essai::Commande;

// The members' order counts: the services take the printer and the common options, and the report
// takes the context and the services, so each is declared after what it uses and destroyed before
// it.
class RapportListeZOK : public KitTest {
 protected:
  // One printer, also the default one, at 300 dpi, and preferences that ask for a confirmation
  // above 2 pages. The services are attached to the report before the panel asks it for its
  // targets.
  RapportListeZOK()
      : imprimante(TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                      .ParDefaut = [] { return std::string("Essai"); },
                                      .Resolution = [](const std::string&) { return 300; }}),
        communes(CreerPossede<TOptionsImpressionCommun>("/srv/brevanor/PDF")),
        services(imprimante, communes.get(), TPreferencesImpression{true, 2}) {
    // The process number keeps test programs running side by side apart. Tests of one process
    // share the name, which is why the destructor removes the file.
    fichier = fs::temp_directory_path() / ("brevanor-rapportliste-" + std::to_string(::getpid()) + ".pdf");
    imprimante.FichierPdf = fichier.string();
    services.Peripherique = TPeripheriqueEcranImp{true, 300, 300};
    rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{"Collège", "base.bvn"}, services);
    // The printable is attached to the report given to Creer; the fixture keeps a plain pointer to
    // it and never deletes it.
    imprimable = Creer<essai::TImprimableColonnesEssai>(*rapport);
    rapport->AssocierImprimanteListe(panneau);
    rapport->GetOptionsListe().Titre = "Salles";
  }
  ~RapportListeZOK() override {
    // The panel is declared before the report and would outlive it, so its targets are dropped
    // here, while the report and the common options they write to still exist.
    panneau.ViderCibles();
    fs::remove(fichier);
  }
  TZoKPrinter imprimante;
  fs::path fichier;
  TPossede<TOptionsImpressionCommun> communes;
  TServicesRapportListeZOK services;
  TContexteImpression contexte;
  TPanneauReglagesImpression panneau;
  TPossede<TRapportOldListeZOK> rapport;
  essai::TImprimableColonnesEssai* imprimable = nullptr;
};

}  // namespace

TEST_F(RapportListeZOK, TheProgramsTargetsTakeThePreferencesAndTheCommonFolder) {
  auto* imp = dynamic_cast<TCibleRapportImprimanteZOK*>(panneau.Cibles.GetCible(CibleImpImprimante));
  ASSERT_NE(imp, nullptr);
  // Both values come from the preferences {true, 2} given to the services in the fixture.
  EXPECT_TRUE(imp->Options->DemanderConfirmation);
  EXPECT_EQ(imp->Options->SeuilConfirmation, 2);
  auto* pdf = dynamic_cast<TCibleRapportPDFZOK*>(panneau.Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // Without a folder of their own, the common options give their default.
  EXPECT_EQ(pdf->OptionsPDF().Dossier, "/srv/brevanor/PDF");
  EXPECT_EQ(pdf->DossierParDefaut(), "/srv/brevanor/PDF");
  // The folder the user chose goes back to the common options with the target; a relative
  // one is not kept.
  pdf->OptionsPDF().Dossier = "/home/secretariat/Listes";
  panneau.ViderCibles();
  EXPECT_EQ(communes->RepertoirePDF, "/home/secretariat/Listes");
  // ViderCibles has dropped the first targets, so pdf may no longer be used. The new target has to
  // be fetched again, and it starts from the folder just kept, not from the default.
  rapport->AssocierImprimanteListe(panneau);
  auto* autre = dynamic_cast<TCibleRapportPDFZOK*>(panneau.Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(autre, nullptr);
  EXPECT_EQ(autre->OptionsPDF().Dossier, "/home/secretariat/Listes");
  autre->OptionsPDF().Dossier = "../ailleurs";
  panneau.ViderCibles();
  // The refused relative folder neither replaces the last good one nor brings the default back.
  EXPECT_EQ(communes->RepertoirePDF, "/home/secretariat/Listes");
}

TEST_F(RapportListeZOK, APrintAboveTheThresholdAnsweredNoPrintsNothing) {
  // Records the messages and answers them in the user's place; it has to exist before the print
  // starts.
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  // Four pages of rows: above the threshold of 2.
  rapport->CalculerEspaceColonnes();
  // Read after CalculerEspaceColonnes, which the rows per page depend on. A zero here would ask
  // for 4 x 0 = 0 rows and the threshold would never be passed.
  const std::int32_t parPage = rapport->GetOptionsOldListe().NombreLignesParPage;
  ASSERT_GT(parPage, 0);
  // A refusal has to leave by the interruption exception. A normal return, whatever its value,
  // counts as a failure.
  try {
    (void)rapport->ImprimerLignes(4 * parPage, false);
    ADD_FAILURE() << "printed";
  } catch (const EExceptionImpressionInterruption&) {
  }
  ASSERT_EQ(messages.Messages.size(), 1u);
  // The question has to give the 4 pages about to be printed, not just the threshold of 2.
  EXPECT_NE(messages.Messages[0].Texte.find("4"), std::string::npos);
  // A file that exists but is empty is accepted: only content would mean that something was
  // printed.
  EXPECT_FALSE(fs::exists(fichier) && fs::file_size(fichier) > 0);
  EXPECT_EQ(rapport->NombrePages(), 0);
}

TEST_F(RapportListeZOK, ThePreviewAnswersItsModalResultAndTheCopiesFollow) {
  int montrees = 0;
  // Stands in for the modal preview window; the value returned is the modal result, and mrCancel
  // has to turn into a false answer from ImprimerLignes.
  services.MontrerApercu = [&](TFicheApercuImp& f) {
    ++montrees;
    EXPECT_EQ(f.Modele.NumeroCible, 1);
    EXPECT_EQ(f.Modele.NombrePages, 1);
    return mrCancel;
  };
  rapport->DebuterTraitement(true);
  // The cancelled preview returns normally, without an exception, so TerminerTraitement below can
  // close the processing opened above.
  EXPECT_FALSE(rapport->ImprimerLignes(3, true));
  rapport->TerminerTraitement();
  EXPECT_EQ(montrees, 1);
  EXPECT_EQ(rapport->NombrePages(), 0);
  // The preview may have changed the printer's copies: the panel shows them.
  std::int32_t copies = 0;
  services.SurCopies = [&](std::int32_t n) { copies = n; };
  // Changes the copies in the panel's own printer options, as a user could from the preview, then
  // accepts. The new number has to come back through SurCopies, and mrOk makes the print answer
  // true.
  services.MontrerApercu = [this](TFicheApercuImp&) {
    panneau.OptionsImprimante()->Copies = 3;
    return mrOk;
  };
  EXPECT_TRUE(rapport->ImprimerLignes(3, true));
  EXPECT_EQ(copies, 3);
}

TEST_F(RapportListeZOK, TheHeaderNamesTheSchoolAndTheBaseOfAProductBase) {
  TContexteApplication application{&essai::CreerBaseProduitEssai};
  // Same stem as the fixture's file but without its .pdf, so the folder and the file can exist
  // side by side.
  const fs::path dossier = fs::temp_directory_path() / ("brevanor-rapportliste-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(application, dossier / "ecole.ZOK");
  ASSERT_NE(base, nullptr);
  // Zero means that the base has no main school, and the order below would have no record to work
  // on.
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  ASSERT_NE(principal, 0u);
  TResultatParCode* r = nullptr;
  // The school is renamed by an order found by its name, whose string 0 carries the new text. This
  // comes before the header texts are read, since they take the name from the base.
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierNomEtablissement", principal, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetChaine(0, "Lycée Victor Hugo"); }));
  const TTextesEnTeteRapport textes = TextesEnTeteEcole(base, (dossier / "ecole.ZOK").string());
  EXPECT_EQ(textes.Etablissement, "Lycée Victor Hugo");
  // Only the file's name is kept from the full path.
  EXPECT_EQ(textes.Base, "ecole.ZOK");
  // Without a base the school's name is empty, and the call still returns.
  EXPECT_TRUE(TextesEnTeteEcole(nullptr, "x.ZOK").Etablissement.empty());
  // Printed with the base name switched on, the header shows both.
  TPanneauReglagesImpression autrePanneau;
  // A second report, because the header texts are given at construction; it gets a panel of its
  // own, as the fixture's panel holds the targets of the first report.
  auto liste = CreerPossede<TRapportOldListeZOK>(contexte, textes, services);
  Creer<essai::TImprimableColonnesEssai>(*liste);
  liste->AssocierImprimanteListe(autrePanneau);
  liste->Options().EnteteNomBase = true;
  liste->GetOptionsListe().Titre = "Salles";
  EXPECT_TRUE(liste->ImprimerLignes(2, false));
  // The final dash sends the text to standard output, where Commande reads it. Without pdftotext
  // on the machine the string stays empty and the three checks below fail.
  const std::string texte = essai::Commande("pdftotext '" + fichier.string() + "' -");
  EXPECT_NE(texte.find("Lycée Victor Hugo"), std::string::npos) << texte;
  EXPECT_NE(texte.find("ecole.ZOK"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Ligne 2"), std::string::npos) << texte;
  // The targets go before the report they were created for, in the same order as in the fixture's
  // destructor.
  autrePanneau.ViderCibles();
  liste.reset();
  // The documents of a per-resource list are named after the resources of the base.
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 2, 1), ecole)) << ecole.Erreur;
  TNomsRessourcesBase noms(base);
  ASSERT_FALSE(ecole.Classes.empty());
  EXPECT_EQ(NomDocumentRessource(noms, {ecole.Classes[0], GenreImpClasse}), "C1");
  ASSERT_FALSE(ecole.Professeurs.empty());
  const std::string professeur = NomDocumentRessource(noms, {ecole.Professeurs[0], GenreImpProfesseur});
  // The expected name is worked out by the same formatter, so the test doesn't fix the format
  // itself. The next check makes sure that the two equal names are not both empty.
  EXPECT_EQ(professeur, TAccesProfesseurs::GetNomFormate(base, ecole.Professeurs[0], 2));
  EXPECT_NE(professeur.find("1"), std::string::npos) << professeur;
  // Number 0 names no resource and gives an empty name.
  EXPECT_EQ(NomDocumentRessource(noms, {0, GenreImpResponsable}), "");
  std::error_code e;
  fs::remove_all(dossier, e);
}

}  // namespace brevanor::test

namespace brevanor::test {

namespace {

// Rows 1 to 3 are teacher 4's, 4 and 5 teacher 9's; the page's resource is that of its
// first row.
class TImprimableProfesseursPDF : public TImprimableListeRessource {
 public:
  using TImprimableListeRessource::TImprimableListeRessource;
  // The current row, set by AllerALigne and read by the drawing function when it writes the cell;
  // the row has to be chosen before it is drawn.
  std::int32_t Rang = 0;
  void DefinirColonnes() override {
    AjouterColonneDessin(
        [this](TImprimableOldListe& i, std::int32_t, bool titre, bool, const TRect& r, TCanevasImp& c) {
          i.DessinerCellule(c, r, true, clBlack, 0, clWhite, 15, DT_VCENTER,
                            titre ? "Nom" : "Ligne " + std::to_string(Rang));
        },
        500);
  }
  // Keeps the first row seen on each page and leaves it alone when later rows of the page come by.
  // It relies on NumeroPage already being the page that the row goes on.
  void AllerALigne(std::int32_t n) override {
    Rang = n;
    if (PremieresLignes.find(NumeroPage()) == PremieresLignes.end()) PremieresLignes[NumeroPage()] = n;
  }
  // The answer depends on the rows already visited: a page that no row has reached has no
  // resource. With 10 rows a page, page 3 begins at row 21, not above 30, and is teacher 4's; page
  // 4 begins at row 31 and is teacher 9's.
  std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) override {
    const auto it = PremieresLignes.find(page);
    if (it == PremieresLignes.end()) return std::nullopt;
    return TRessourceImp{it->second <= 3 * ParPage ? 4u : 9u, GenreImpProfesseur};
  }
  std::map<std::int32_t, std::int32_t> PremieresLignes;
  // Has to be set to the report's real rows per page before printing; with 1, the change of
  // teacher would come after row 3.
  std::int32_t ParPage = 1;
};

// Only teachers have names here; number 4 gets the first and every other number the second.
class TNomsProfesseurs : public INomsRessourcesImp {
 public:
  std::string NomProfesseur(std::uint32_t n) override { return n == 4 ? "ARAGON L." : "BRASSENS G."; }
  std::string NomGroupe(std::uint32_t) override { return {}; }
  std::string NomClasse(std::uint32_t) override { return {}; }
  std::string NomPartie(std::uint32_t) override { return {}; }
  std::string NomPrenomEleve(std::uint32_t) override { return {}; }
  std::string DateNaissanceEleve(std::uint32_t) override { return {}; }
  std::string NomResponsable(std::uint32_t) override { return {}; }
  std::string PrenomsResponsable(std::uint32_t) override { return {}; }
};

}  // namespace

TEST_F(RapportListeZOK, APDFPerResourceWritesOneFileNamedAfterEachTeacher) {
  const fs::path dossier = fs::temp_directory_path() / ("brevanor-rapportliste-pdf-" + std::to_string(::getpid()));
  // Files left in a folder of the same name would satisfy the existence checks below, so the
  // folder starts empty.
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // The user is taken to choose a single path; the name of each document is built from it.
  services.DialoguePDF = [&](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "Services.pdf").string()); };
  TPanneauReglagesImpression autrePanneau;
  auto liste = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  // Hides the fixture's member of the same name, which belongs to the other report.
  auto* imprimable = Creer<TImprimableProfesseursPDF>(*liste);
  TNomsProfesseurs noms;
  imprimable->Noms = &noms;
  liste->AssocierImprimanteListe(autrePanneau);
  liste->GetOptionsListe().Titre = "Services";
  // The PDF target exists only once the panel has been attached, so choosing it and setting its
  // options come after AssocierImprimanteListe.
  autrePanneau.SetCible(CibleImpPDF);
  autrePanneau.OptionsDuPDF()->UnDocumentParRessource = true;
  liste->CalculerEspaceColonnes();
  // Has to be set before printing: RessourceDeLaPage uses it to find where the teacher changes.
  imprimable->ParPage = liste->GetOptionsOldListe().NombreLignesParPage;
  ASSERT_GT(imprimable->ParPage, 0);
  // Pages 1 to 3 of teacher A, 4 and 5 of teacher B.
  EXPECT_TRUE(liste->ImprimerLignes(5 * imprimable->ParPage, false));
  for (const auto& [nom, pages] : {std::pair{"ARAGON L.", "3"}, std::pair{"BRASSENS G.", "2"}}) {
    // The chosen stem, a space and the resource's name; the name's own full stop stays, which
    // gives "Services ARAGON L..pdf".
    const fs::path f = dossier / ("Services " + std::string(nom) + ".pdf");
    ASSERT_TRUE(fs::exists(f)) << f;
    // ChampInfo returns text, hence page counts written as strings above.
    EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + f.string() + "'"), "Pages"), pages) << f;
  }
  autrePanneau.ViderCibles();
  std::error_code e;
  fs::remove_all(dossier, e);
}

}  // namespace brevanor::test
