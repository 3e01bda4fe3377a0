// The course list print dialogs of teachers and the class, group and room list dialogs on a
// school built by the product's orders, opened headless with the program's printing side: the
// caption, size, options box and counts read on the painted dialog; the teachers' courses to
// PDF (pdftotext); the e-mail target sending each teacher his own list as a PDF through a
// recording sender, the teacher without address reported and, in mail mode 1, printed on the
// printer stand-in; the class list's counts and columns, and its rows on PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "print/lists/ListeClassesImp.h"
#include "print/lists/ListeSallesImp.h"
#include "print/lists/SourcesRessourcesBaseImp.h"
#include "print/outputs/FicheImpRessourceCours.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/timetables/SourceCoursRessourceBase.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

struct TEnvoiFic : IEnvoiEmailEmploi {
  std::vector<TMessageEmailImp> Messages;
  // Each attachment's run folder with its rights, when it was there as the message was sent.
  std::vector<std::pair<fs::path, fs::perms>> Dossiers;
  bool Envoyer(const std::vector<TMessageEmailImp>& m) override {
    for (const TMessageEmailImp& k : m)
      for (const std::string& p : k.PiecesJointes)
        if (fs::is_regular_file(p)) {
          const fs::path run = fs::path(p).parent_path().parent_path();
          Dossiers.emplace_back(run, fs::status(run).permissions());
        }
    Messages.insert(Messages.end(), m.begin(), m.end());
    return true;
  }
};

class FicheImpRessourceCours : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-cours-ressource", essai::DescriptionEcoleSimple(6, 2, 3, 2, 2), 2);
    Fichier = Dossier / "cours.pdf";
    Sources = std::make_unique<TSourcesRessourcesBaseImp>(Base);
    Cours = std::make_unique<TSourceCoursRessourceBase>(Base, GenreImpProfesseur);
    Noms = std::make_unique<TNomsRessourcesBase>(Base);
  }
  std::unique_ptr<TFicheImpRessourceCours> Dialogue(const TDeclarationFicheCours& d = DeclarationFicheCoursProfesseurs,
                                                    bool plusieursPeriodes = false) {
    TEnvironnementFicheCours e;
    e.PlusieursPeriodes = plusieursPeriodes;
    e.Periode = TPeriodeTitreImp{false, "Trimestre 1"};
    e.Impression.Contexte = &Impression;
    e.Impression.Imprimante = &Imprimante;
    e.Impression.TextesEnTete = [] { return TTextesEnTeteRapport{"Collège Jean Moulin", "ecole.ZOK"}; };
    e.Impression.PreparerServices = [this](TServicesRapportListeZOK& s) {
      s.Peripherique = TPeripheriqueEcranImp{true, 300, 300};
      s.DialoguePDF = [this](const TDemandeFichierPDF&) -> std::optional<std::string> { return Fichier.string(); };
      s.MontrerApercu = [this](TFicheApercuImp& f) { return Apercu ? Apercu(f) : mrCancel; };
    };
    e.Base = Base;
    e.Sources = SourcesDialogue != nullptr ? SourcesDialogue : Sources.get();
    if (d.Genre != GenreImpProfesseur) CoursAutre = std::make_unique<TSourceCoursRessourceBase>(Base, d.Genre);
    e.Cours = d.Genre != GenreImpProfesseur ? CoursAutre.get() : Cours.get();
    e.Noms = Noms.get();
    e.Envoi = &Envoi;
    e.ChoisirDestinataires = [this](TOptionsCibleEmailZOK& o) {
      ++DemandesDestinataires;
      o.Mode = Mode;
      return !RefuserDestinataires;
    };
    e.AfficherBilan = [this](const TBilanEmailCours& b) { Bilan = b; };
    if (!SansDossier) e.DossierPiecesJointes = (Dossier / "pieces").string();
    return std::unique_ptr<TFicheImpRessourceCours>(
        TFicheImpRessourceCours::Creer(d, std::move(e)));
  }
  std::unique_ptr<TSourceCoursRessourceBase> CoursAutre;
  std::unique_ptr<TSourcesRessourcesBaseImp> Sources;
  ISourcesRessourcesImp* SourcesDialogue = nullptr;  // none: Sources
  std::unique_ptr<TSourceCoursRessourceBase> Cours;
  std::unique_ptr<TNomsRessourcesBase> Noms;
  TEnvoiFic Envoi;
  TBilanEmailCours Bilan;
  std::uint8_t Mode = 0;
  std::int32_t DemandesDestinataires = 0;
  bool RefuserDestinataires = false;
  bool SansDossier = false;  // the dialog given no attachments' folder
};

// The centre of a widget in the dialog's coordinates.
QPoint centreDans(QWidget& w, QWidget& dialogue) { return w.mapTo(&dialogue, w.rect().center()); }

}  // namespace

TEST_F(FicheImpRessourceCours, TheTeacherDialogShowsItsOptionsAndCountsAndPrintsToPDF) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue();
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceProfesseurCours");
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->Rapport(), nullptr);
  // One period in the base: no period box, the smaller size.
  EXPECT_EQ(dialogue->width(), 553);
  EXPECT_EQ(dialogue->height(), 480);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpCoursDeRessourceTitreFenetreProfesseur")));
  EXPECT_TRUE(dialogue->CheckBoxPeriodeDansLeTitre->isHidden());
  EXPECT_TRUE(dialogue->UnePageParRessource->Checked());
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  const std::int32_t tous = static_cast<std::int32_t>(Ecole.Professeurs.size());
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  // The painted dialog: the "all" choice stands where it is drawn, with its count.
  const QImage image = Rendu(*dialogue, "impression-cours-professeurs");
  const QPoint tout = centreDans(*panneau.ChoixDonnee(ChoixImpTout), *dialogue);
  QWidget* sous = dialogue->childAt(tout);
  ASSERT_NE(sous, nullptr);
  EXPECT_TRUE(sous == panneau.ChoixDonnee(ChoixImpTout) || panneau.ChoixDonnee(ChoixImpTout)->isAncestorOf(sous));
  EXPECT_NE(image.pixel(tout), QColor(Qt::magenta).rgb());
  // The options page holds the box of one page per resource, inside the dialog.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QPoint une = centreDans(*dialogue->UnePageParRessource, *dialogue);
  EXPECT_TRUE(dialogue->rect().contains(une));
  EXPECT_EQ(dialogue->childAt(une), dialogue->UnePageParRessource);
  EXPECT_EQ(dialogue->GroupBoxOptions->Caption(),
            QString::fromStdString(" " + TraduireOuCle("FicImpCoursDeRessourceOptions") + " "));
  Rendu(*dialogue, "impression-cours-professeurs-options");
  QTest::mouseClick(dialogue->UnePageParRessource, Qt::LeftButton);
  EXPECT_FALSE(dialogue->Options.UnePageParRessource);
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // Printed as PDF: the title, every teacher with courses.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  EXPECT_EQ(dialogue->ModalResult, 1);
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find("Liste des cours"), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicAffCoursDeRessourceMatiere")), std::string::npos) << texte;
  std::int32_t avecCours = 0;
  for (std::uint32_t p : Ecole.Professeurs)
    if (!Cours->LignesRessource(p).empty()) {
      ++avecCours;
      EXPECT_NE(texte.find(TAccesProfesseurs::GetNom(Base, p)), std::string::npos) << TAccesProfesseurs::GetNom(Base, p);
    }
  EXPECT_GT(avecCours, 0);
  dialogue.reset();
  // The options went back into the bag, the page per resource as the user left it.
  EXPECT_FALSE(options->LireBooleen("OnImprimeUnePageParRessource", true));
  EXPECT_TRUE(options->LireBooleen("PeriodeDansLeTitre", false));
}

TEST_F(FicheImpRessourceCours, EachTeacherGetsHisListAsAPDFAndTheOneWithoutAddressIsPrinted) {
  // Addresses for the teachers with courses but the first of them.
  std::vector<std::uint32_t> avecCours;
  for (std::uint32_t p : Ecole.Professeurs)
    if (!Cours->LignesRessource(p).empty()) avecCours.push_back(p);
  ASSERT_GE(avecCours.size(), 2u);
  const std::vector<std::uint32_t> adresses(avecCours.begin() + 1, avecCours.end());
  ASSERT_TRUE(ModifierEmailTableauProfesseurs(Base, adresses, "prof@college.fr"));
  const std::uint32_t sans = avecCours[0];
  Mode = 1;
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue();
  dialogue->Proprietes = options.get();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  ASSERT_NE(panneau.ChoixCible(CibleImpEmail), nullptr);
  QTest::mouseClick(panneau.ChoixCible(CibleImpEmail), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpEmail);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 1);
  // One message per teacher with an address, his own list attached, his name at its top.
  ASSERT_EQ(Envoi.Messages.size(), avecCours.size() - 1);
  for (const TMessageEmailImp& m : Envoi.Messages) {
    EXPECT_EQ(m.Objet, "Votre liste de cours");
    ASSERT_EQ(m.PiecesJointes.size(), 1u);
    ASSERT_TRUE(fs::exists(m.PiecesJointes[0])) << m.PiecesJointes[0];
    const std::string texte = essai::Commande("pdftotext -layout '" + m.PiecesJointes[0] + "' -");
    EXPECT_NE(texte.find(Noms->NomProfesseur(m.Ressource)), std::string::npos) << texte;
    for (std::uint32_t autre : avecCours)
      if (autre != m.Ressource) EXPECT_EQ(texte.find(Noms->NomProfesseur(autre) + "\n"), std::string::npos);
  }
  // The teacher without address is reported and gets his list on paper.
  EXPECT_NE(std::find(Bilan.SansAdresse.begin(), Bilan.SansAdresse.end(), Noms->NomProfesseur(sans)),
            Bilan.SansAdresse.end());
  EXPECT_TRUE(Bilan.Papier);
  ASSERT_TRUE(fs::exists(Imprimante.FichierPdf));
  const std::string papier = essai::Commande("pdftotext -layout '" + Imprimante.FichierPdf + "' -");
  EXPECT_NE(papier.find(TAccesProfesseurs::GetNom(Base, sans)), std::string::npos) << papier;
  // The page per resource was forced for the run only.
  EXPECT_TRUE(dialogue->Options.UnePageParRessource);
  EXPECT_EQ(dialogue->Rapport()->GetOptionsListe().Titre, "Liste des cours");
  // The e-mail header's tab and the e-mail target's options go back into the bag.
  dialogue.reset();
  EXPECT_TRUE(options->Existe("FrameEnTeteEmail.Onglet"));
  EXPECT_EQ(options->LireEntier("OptionsInterface.CibleImpression", 0), CibleImpEmail);
}

// Given no folder, the lists are written in a folder of the run that only its owner reads,
// removed once they are sent.
TEST_F(FicheImpRessourceCours, WithoutAFolderTheListsLiveInAPrivateFolderOfTheRun) {
  ASSERT_TRUE(ModifierEmailTableauProfesseurs(Base, Ecole.Professeurs, "prof@college.fr"));
  SansDossier = true;
  auto dialogue = Dialogue();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpEmail), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_FALSE(Envoi.Messages.empty());
  ASSERT_EQ(Envoi.Dossiers.size(), Envoi.Messages.size()) << "every list there when sent";
  std::error_code e;
  for (const auto& [run, droits] : Envoi.Dossiers) {
    EXPECT_EQ(run.parent_path(), fs::temp_directory_path(e)) << run;
    EXPECT_EQ(droits & fs::perms::all, fs::perms::owner_all) << run;
    EXPECT_FALSE(fs::exists(run)) << "removed after the run: " << run;
  }
  EXPECT_TRUE(dialogue->CibleEmail()->DossierPiecesJointes.empty()) << "the folder given back";
}

TEST_F(FicheImpRessourceCours, TheClassCoursesPrintWithThePeriodAndTheGroupDialogIsRefusedWithoutGroup) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue(DeclarationFicheCoursClasses, true);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  dialogue->Proprietes = options.get();
  dialogue->show();
  // Several periods: the period box shows and the dialog grows by 20.
  EXPECT_EQ(dialogue->height(), 520);
  EXPECT_FALSE(dialogue->CheckBoxPeriodeDansLeTitre->isHidden());
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  // Classes and parts counted; the e-mail target is the teachers' only.
  const std::int32_t tous = static_cast<std::int32_t>(Ecole.Classes.size() + Ecole.Parties.size());
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  EXPECT_FALSE(panneau.Modele().ACible(CibleImpEmail));
  EXPECT_TRUE(panneau.B_DetailRessources);
  Rendu(*dialogue, "impression-cours-classes");
  // The detail of the "all" choice under the choices.
  EXPECT_TRUE(panneau.Detail()->text().contains(QString::fromStdString(TraduireOuCle("WinConstPartiesMin"))))
      << panneau.Detail()->text().toStdString();
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find("Liste des cours (Trimestre 1)"), std::string::npos) << texte;
  for (std::uint32_t c : Ecole.Classes)
    if (!CoursAutre->LignesRessource(c).empty())
      EXPECT_NE(texte.find(TAccesClasses::GetNom(Base, c)), std::string::npos) << TAccesClasses::GetNom(Base, c);
  EXPECT_EQ(dialogue->Rapport()->GetOptionsListe().Titre, "Liste des cours");
  // The school has no group: the group dialog does not open.
  auto groupes = Dialogue(DeclarationFicheCoursGroupes);
  EXPECT_EQ(groupes->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeNaEteSaisie"));
}

TEST_F(FicheImpRessourceCours, TheClassListDialogShowsItsCountsAndPrintsItsClassesToPDF) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  constexpr std::uint8_t mode = TypeGroupeZOK;
  auto contenu = std::make_unique<TContenuListeClassesImp>(Base, *Sources, nullptr, TOptionsListeClassesImp{}, false);
  contenu->PlusieursPeriodes = false;
  auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
      TFicheImpRessourceListe::Creer(DeclarationListeClasses, std::move(contenu), Colonnes, mode, Base));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  dialogue->Proprietes = options.get();
  dialogue->show();
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpRessourceClasseListeTitreFenetre")));
  EXPECT_EQ(dialogue->height(), 669);
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  // Two classes and their four parts counted on "all", the detail under the choices.
  const std::int32_t tous = static_cast<std::int32_t>(Ecole.Classes.size() + Ecole.Parties.size());
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  EXPECT_TRUE(panneau.B_DetailRessources);
  const QImage image = Rendu(*dialogue, "impression-liste-classes");
  // The organiser's first column captioned by the catalogue where it is drawn.
  TBVSkinListeParametrable& organisateur = sortie->Organisateur();
  ASSERT_GT(organisateur.Modele().NombreColonnesImprimees(), 0);
  const std::string premiere = organisateur.Modele().NomColonneAffichee(1);
  std::uint32_t ligne = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), mode, ListeImpClasses, premiere, ligne)) << premiere;
  EXPECT_EQ(organisateur.TitreColonne(premiere), Colonnes.Catalogue().Lire(ligne).TitreLong);
  const QPoint coin = organisateur.mapTo(dialogue.get(), QPoint(2, 2));
  EXPECT_TRUE(dialogue->rect().contains(coin));
  EXPECT_NE(image.pixel(coin), QColor(Qt::magenta).rgb());
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceClasseListeListeDesClasses")), std::string::npos) << texte;
  for (std::uint32_t c : Ecole.Classes) EXPECT_NE(texte.find(TAccesClasses::GetNom(Base, c)), std::string::npos);
}

TEST_F(FicheImpRessourceCours, TheRoomListRefusesOnlyWithoutARealRoom) {
  auto contenu = std::make_unique<TContenuListeSallesImp>(Base, *Sources, nullptr);
  auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
      TFicheImpRessourceListe::Creer(DeclarationListeSalles, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
  EXPECT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceSalleListe");
}

TEST_F(FicheImpRessourceCours, TheEMailPreviewShowsTheTeachersPagesAndAsksForTheRecipientsBeforeSending) {
  std::vector<std::uint32_t> avecCours;
  for (std::uint32_t p : Ecole.Professeurs)
    if (!Cours->LignesRessource(p).empty()) avecCours.push_back(p);
  ASSERT_GE(avecCours.size(), 2u);
  ASSERT_TRUE(ModifierEmailTableauProfesseurs(Base, avecCours, "prof@college.fr"));
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue();
  dialogue->Proprietes = options.get();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpEmail), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpEmail);
  std::int32_t pages = 0, demandesAvant = -1;
  std::size_t apresRefus = 99;
  Apercu = [&](TFicheApercuImp& f) {
    // The messages' pages, a page per teacher at least, laid out before anything is asked.
    pages = f.Rapport()->NombrePages();
    demandesAvant = DemandesDestinataires;
    f.resize(900, 700);
    (void)Rendu(f, "impression-cours-email-apercu");
    // Sending: the recipients first; refused, nothing goes.
    RefuserDestinataires = true;
    f.Envoyer();
    apresRefus = Envoi.Messages.size();
    RefuserDestinataires = false;
    f.Envoyer();
    return f.ModalResult;
  };
  QTest::mouseClick(panneau.BoutonApercu(), Qt::LeftButton);
  EXPECT_GE(pages, static_cast<std::int32_t>(avecCours.size()));
  EXPECT_EQ(demandesAvant, 0);
  EXPECT_EQ(apresRefus, 0u);
  EXPECT_EQ(DemandesDestinataires, 2);
  ASSERT_EQ(Envoi.Messages.size(), avecCours.size());
  for (const TMessageEmailImp& m : Envoi.Messages) EXPECT_EQ(m.PiecesJointes.size(), 1u);
  EXPECT_EQ(dialogue->ModalResult, 1);
  // The title and the page per resource given back.
  EXPECT_EQ(dialogue->Rapport()->GetOptionsListe().Titre, "Liste des cours");
  EXPECT_TRUE(dialogue->Options.UnePageParRessource);
  // The print button asks once, and a refusal sends nothing.
  Envoi.Messages.clear();
  auto autre = Dialogue();
  autre->show();
  QTest::mouseClick(autre->QRVCLImprimante1->ChoixCible(CibleImpEmail), Qt::LeftButton);
  RefuserDestinataires = true;
  QTest::mouseClick(autre->QRVCLImprimante1->BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(DemandesDestinataires, 3);
  EXPECT_TRUE(Envoi.Messages.empty());
  EXPECT_NE(autre->ModalResult, 1);
}

// The base's resource lists, the selection of the class display given by the test.
struct TSourcesChoixFic : TSourcesRessourcesBaseImp {
  using TSourcesRessourcesBaseImp::TSourcesRessourcesBaseImp;
  std::vector<TEntreeRessourceImp> Selection;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    return choix == ChoixImpSelection ? Selection : TSourcesRessourcesBaseImp::Liste(genre, choix);
  }
};

TEST_F(FicheImpRessourceCours, WithoutAPagePerResourceTheClassesPrintAsOneSelectionWithTheirHeadings) {
  TSourceCoursRessourceBase classes(Base, GenreImpClasse);
  std::vector<std::uint32_t> avecCours;
  for (std::uint32_t c : Ecole.Classes)
    if (!classes.LignesRessource(c).empty()) avecCours.push_back(c);
  ASSERT_GE(avecCours.size(), 2u);
  std::uint32_t partie = 0;
  for (const std::uint32_t p : Ecole.Parties)
    if (partie == 0 && TAccesPartiesDeClasse::GetClasse(Base, p) == avecCours[0]) partie = p;
  ASSERT_NE(partie, 0u);
  TSourcesChoixFic sources(Base);
  sources.Selection = {{partie, GenreImpPartie}};
  SourcesDialogue = &sources;
  // The first page of the PDF of a data choice and a mode, and its number of pages.
  std::size_t pages = 0;
  const auto premierePage = [&](std::uint8_t choix, bool unePage) {
    std::error_code erreur;
    fs::remove(Fichier, erreur);
    auto dialogue = Dialogue(DeclarationFicheCoursClasses);
    dialogue->show();
    TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
    panneau.Pages()->SetActivePage(panneau.Page(2));
    if (dialogue->UnePageParRessource->Checked() != unePage) QTest::mouseClick(dialogue->UnePageParRessource, Qt::LeftButton);
    EXPECT_EQ(dialogue->Options.UnePageParRessource, unePage);
    panneau.Pages()->SetActivePage(panneau.Page(0));
    QTest::mouseClick(panneau.ChoixDonnee(choix), Qt::LeftButton);
    EXPECT_EQ(panneau.Modele().ChoixDonnees(), choix);
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(Fichier));
    const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
    pages = static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\f'));
    return texte.substr(0, texte.find('\f'));
  };
  const auto nom = [this](std::uint32_t c) { return TAccesClasses::GetNom(Base, c); };
  // All the data as one selection: every class on the first page, named with all its parts.
  const std::string ensemble = premierePage(ChoixImpTout, false);
  for (std::uint32_t c : avecCours) EXPECT_NE(ensemble.find(nom(c) + " et ses parties"), std::string::npos) << ensemble;
  // The selection of one part: its class's heading names that part.
  const std::string selection = premierePage(ChoixImpSelection, false);
  EXPECT_NE(selection.find(nom(avecCours[0]) + " - " + TAccesPartiesDeClasse::GetNomFormate(Base, partie, 0)),
            std::string::npos)
      << selection;
  EXPECT_EQ(selection.find(nom(avecCours[1])), std::string::npos) << selection;
  // A page per class: the first page holds the first class only, and a class's parts print with
  // it rather than on pages of their own.
  const std::string separees = premierePage(ChoixImpTout, true);
  EXPECT_NE(separees.find(nom(avecCours[0])), std::string::npos) << separees;
  EXPECT_EQ(separees.find(nom(avecCours[1])), std::string::npos) << separees;
  EXPECT_EQ(pages, avecCours.size());
}

}  // namespace brevanor::test
