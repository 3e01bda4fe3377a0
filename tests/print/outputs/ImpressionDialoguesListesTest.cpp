// The subject list print dialog on a school built by the product's orders, opened headless with
// the program's printing side: the PDF target chosen on its panel, its Print button clicked,
// the PDF written through QPdfWriter checked with pdftotext and its first page rendered by
// pdftoppm; the column transfer list and the organiser as the column manager fills them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <regex>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "OutilsTransfertKit.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/LibellesColonnes.h"
#include "ui/resources/models/ColonnesProfesseurs.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;
constexpr std::uint8_t idlMode = TypeGroupeZOK;

// The subjects' display: its selection and counts.
class TAffichageMatieresIdl : public IServicesImpressionMatieres {
 public:
  std::vector<std::uint32_t> Selection() override { return Choisies; }
  std::string NomFamille(std::uint32_t) override { return {}; }
  std::array<std::uint32_t, 3> Comptes() override { return {static_cast<std::uint32_t>(Choisies.size()), 0, Tous}; }
  std::vector<std::uint32_t> Choisies;
  std::uint32_t Tous = 0;
};

// A text box of pdftotext -bbox: its word and its box in points.
struct TMotPDF {
  std::string Mot;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
std::vector<TMotPDF> motsPDF(const fs::path& pdf) {
  const std::string html = essai::Commande("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' -");
  const std::regex mot(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<TMotPDF> r;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it)
    r.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return r;
}
const TMotPDF* trouverMot(const std::vector<TMotPDF>& mots, const std::string& m) {
  for (const auto& x : mots)
    if (x.Mot == m) return &x;
  return nullptr;
}

class ImpressionDialoguesListes : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-dialogues-listes", essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), 1);
    Fichier = Dossier / "matieres.pdf";
  }
  std::unique_ptr<TFicheImpStructureListe> DialogueMatieres() {
    return std::unique_ptr<TFicheImpStructureListe>(TFicheImpStructureListe::Creer(
        DialogueImpressionMatieres, std::make_unique<TContenuImpressionMatieres>(Base, Affichage), Colonnes, idlMode,
        TexteRienAImprimerMatieres(Base), true));
  }

  TAffichageMatieresIdl Affichage;
};

}  // namespace

TEST_F(ImpressionDialoguesListes, TheSubjectListPrintsToPDFFromItsPanel) {
  Affichage.Tous = static_cast<std::uint32_t>(TMatiere::NombreArticles(Base) - 1);
  auto dialogue = DialogueMatieres();
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  TProprietes& sac = *options;
  dialogue->Proprietes = &sac;
  dialogue->show();
  auto* sortie = dynamic_cast<TImpressionDialogueListeZOK*>(dialogue->Impression());
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  EXPECT_EQ(dialogue->width(), DialogueImpressionMatieres.Largeur);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpStructureMatiereListeTitreFenetre")));
  EXPECT_EQ(panneau.geometry(), dialogue->contentsRect());
  // No selection: the choice moved to the whole list, whose count is shown.
  EXPECT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpTout);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(Affichage.Tous)));

  // The manager filled the transfer list with the offered columns and the organiser with every
  // column of the print list.
  const std::vector<std::uint32_t> imprimees = sortie->Transfert().LignesImprimees();
  ASSERT_FALSE(imprimees.empty());
  std::vector<std::string> idImprimees;
  for (std::uint32_t l : imprimees) idImprimees.push_back(Colonnes.Catalogue().Lire(l).Identifiant);
  EXPECT_NE(std::find(idImprimees.begin(), idImprimees.end(), "ColMatiereLibelle"), idImprimees.end());
  const auto [court, long_] = sortie->Transfert().Textes(true, 1);
  EXPECT_EQ(long_, Colonnes.Catalogue().Lire(imprimees[0]).TitreLong);
  TOrganisateurColonnes& organisateur = sortie->Organisateur().Modele();
  EXPECT_GT(organisateur.NombreColonnesImprimees(), 0);
  EXPECT_NEAR(organisateur.LargeurImprimee(), 190.0, 0.5);  // A4 portrait less 1 cm each side

  // The PDF target chosen on the panel: its settings shown, its button's caption.
  ASSERT_FALSE(panneau.ChoixCible(CibleImpPDF)->isHidden());
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  EXPECT_FALSE(panneau.ReglagesPDF()->isHidden());
  EXPECT_EQ(panneau.BoutonImprimer()->Caption(),
            QString::fromStdString(TraduireOuCle("VclQrImprimanteGenererUnPdf")));
  Rendu(*dialogue, "impression-liste-matieres");

  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_EQ(Demandes.size(), 1u);
  ASSERT_TRUE(fs::exists(Fichier));
  EXPECT_FALSE(fs::exists(Dossier / "imprimante.pdf"));  // nothing went to the printer
  // Printed: the dialog closed with OK, its options written back (the PDF target kept).
  EXPECT_EQ(dialogue->ModalResult, 1);
  EXPECT_FALSE(dialogue->isVisible());

  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find("Collège Jean Moulin"), std::string::npos) << texte;  // the page header
  EXPECT_NE(texte.find(TraduireOuCle("FicImpStructureMatiereListeListe")), std::string::npos) << texte;
  std::uint32_t n = 0;
  for (std::uint32_t m : Ecole.Matieres) {
    ++n;
    EXPECT_NE(texte.find(TMatiere::LibelleDe(Base, m)), std::string::npos) << TMatiere::LibelleDe(Base, m);
  }
  EXPECT_GT(n, 0u);

  // The first page at 50 dpi: the title row is silver from the left margin on, white before
  // it; the page header's school name is drawn above it.
  const std::vector<TMotPDF> mots = motsPDF(Fichier);
  std::uint32_t libelle = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), idlMode, ListeImpMatieres, "ColMatiereLibelle", libelle));
  const std::string titre = Colonnes.Catalogue().Lire(libelle).TitreLong;
  std::string premierMot = titre.substr(0, titre.find(' '));
  const TMotPDF* entete = trouverMot(mots, "Jean");
  const TMotPDF* colonne = trouverMot(mots, premierMot);
  ASSERT_NE(entete, nullptr);
  ASSERT_NE(colonne, nullptr) << premierMot << "\n" << texte;
  EXPECT_LT(entete->YMax, colonne->YMin);
  (void)essai::Commande("pdftoppm -r 50 -f 1 -l 1 -png '" + Fichier.string() + "' '" + (Dossier / "page").string() + "'");
  QImage page((Dossier / "page-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  const double pointEnPixel = 50.0 / 72.0, cmEnPixel = 50.0 / 2.54;
  const int gauche = static_cast<int>(1.0 * cmEnPixel + 0.5);  // the left margin of 1 cm
  const int yTitres = static_cast<int>((colonne->YMin + colonne->YMax) / 2 * pointEnPixel);
  const auto gris = [&](int x, int y) { return qGray(page.pixel(x, y)); };
  EXPECT_EQ(page.pixel(gauche + 3, yTitres) & 0xFFFFFF, 0xC0C0C0u) << gauche << "," << yTitres;
  EXPECT_GT(gris(gauche - 4, yTitres), 240);
  // The page header's school name has ink where pdftotext places it.
  const int yEntete = static_cast<int>((entete->YMin + entete->YMax) / 2 * pointEnPixel);
  bool encre = false;
  for (int x = static_cast<int>(entete->XMin * pointEnPixel); x < static_cast<int>(entete->XMax * pointEnPixel); ++x)
    encre = encre || gris(x, yEntete) < 128;
  EXPECT_TRUE(encre);
  dialogue.reset();

  // The options went back into the bag: the next dialog opens on the PDF target and the
  // whole list, its folder the one chosen.
  EXPECT_EQ(sac.LireEntier("OptionsInterface.CibleImpression", 0), CibleImpPDF);
  auto suivant = DialogueMatieres();
  suivant->Proprietes = &sac;
  suivant->show();
  auto* autre = dynamic_cast<TImpressionDialogueListeZOK*>(suivant->Impression());
  ASSERT_NE(autre, nullptr);
  EXPECT_EQ(autre->Forme().Modele().NumeroCible(), CibleImpPDF);
  EXPECT_FALSE(autre->Forme().ReglagesPDF()->isHidden());
  EXPECT_EQ(autre->Forme().Modele().ChoixDonnees(), ChoixImpTout);
}

TEST_F(ImpressionDialoguesListes, WithoutTheMakerTheDialogHasNoPanel) {
  InstallerFabriqueImpressionListes(nullptr);
  auto dialogue = DialogueMatieres();
  dialogue->show();
  EXPECT_EQ(dialogue->Impression(), nullptr);
  EXPECT_FALSE(dialogue->Afficher());
  dialogue->close();  // nothing to write back
}

// The teacher print on a base without half-board: the half-board column is never offered; a
// printed column moved to the available list by the panel's transfer buttons leaves the
// catalogue's shown columns and the organiser; a preview closed without OK keeps the dialog.
TEST_F(ImpressionDialoguesListes, TheTeacherPrintsColumnsFollowTheTransferList) {
  TGenreListeProfesseurs genre(Base, nullptr, DescriptionsColonnesProfesseurs);
  const std::array<std::uint32_t, 3> comptes{0, 0, static_cast<std::uint32_t>(Ecole.Professeurs.size())};
  auto dialogue = std::unique_ptr<TFicheImpStructureListe>(TFicheImpStructureListe::Creer(
      DialogueImpressionProfesseurs, std::make_unique<TContenuImpressionProfesseurs>(genre, Colonnes, nullptr, comptes, false),
      Colonnes, idlMode, TexteRienAImprimerProfesseurs(Base), false));
  dialogue->show();
  auto* sortie = dynamic_cast<TImpressionDialogueListeZOK*>(dialogue->Impression());
  ASSERT_NE(sortie, nullptr);
  TTransfertColonnesSkin& transfert = sortie->Transfert();
  const auto identifiant = [&](std::uint32_t ligne) { return Colonnes.Catalogue().Lire(ligne).Identifiant; };
  std::vector<std::uint32_t> toutes = transfert.LignesImprimees();
  const std::vector<std::uint32_t> disponibles = transfert.LignesDisponibles();
  toutes.insert(toutes.end(), disponibles.begin(), disponibles.end());
  for (std::uint32_t l : toutes) EXPECT_NE(identifiant(l), "ColProfDemiPension");

  // The first printed column of the teacher print that may leave, moved by the remove button.
  const std::vector<std::uint32_t> imprimees = transfert.LignesImprimees();
  const auto imprimable = [](const std::string& id) {
    return std::any_of(ColonnesImpressionProfesseurs.begin(), ColonnesImpressionProfesseurs.end(),
                       [&](const TColonneImpression& c) { return id == c.Identifiant; });
  };
  int rang = 0;
  for (std::size_t i = 0; i < imprimees.size() && rang == 0; ++i)
    if (imprimable(identifiant(imprimees[i])) && !EstColonneObligatoire(identifiant(imprimees[i])))
      rang = static_cast<int>(i) + 1;
  ASSERT_GT(rang, 0);
  const std::string partie = identifiant(imprimees[static_cast<std::size_t>(rang) - 1]);
  TOrganisateurColonnes& organisateur = sortie->Organisateur().Modele();
  const bool imprimeeAvant = organisateur.EstImprimee(partie);
  sortie->Forme().Pages()->SetActivePage(sortie->Forme().Page(1));  // the "Contenu" page
  TBVSkinTransfert& kit = *sortie->Forme().Transfert();
  essai::RetirerColonneImprimee(kit, rang);
  std::uint32_t ligne = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), idlMode, ListeImpProfesseurs, partie, ligne));
  EXPECT_EQ(Colonnes.Catalogue().Lire(ligne).Options & BitColonneAffichee, 0) << partie;
  const std::vector<std::uint32_t> apres = transfert.LignesDisponibles();
  EXPECT_NE(std::find(apres.begin(), apres.end(), ligne), apres.end());
  EXPECT_FALSE(organisateur.EstImprimee(partie));
  EXPECT_TRUE(imprimeeAvant || !organisateur.EstImprimee(partie));
  // Each list shows the short and the long caption of its rows.
  ASSERT_FALSE(apres.empty());
  const auto [court, long_] = transfert.Textes(false, static_cast<int>(apres.size()));
  EXPECT_EQ(long_, Colonnes.Catalogue().Lire(apres.back()).TitreLong);
  Rendu(*dialogue, "impression-liste-professeurs");

  int apercus = 0;
  Apercu = [&](TFicheApercuImp&) {
    ++apercus;
    return mrCancel;
  };
  QTest::mouseClick(sortie->Forme().BoutonApercu(), Qt::LeftButton);
  EXPECT_EQ(apercus, 1);
  EXPECT_TRUE(dialogue->isVisible());  // not printed: the dialog stays open
  EXPECT_EQ(dialogue->ModalResult, 0);
  EXPECT_EQ(sortie->RapportListe().NombrePages(), 0);
}

// The program's print module gives the dialogs their maker, and registers the resource list
// dialogs, while it runs.
TEST(ModuleImpressionListes, InstallsTheMakerWhileItRuns) {
  InstallerFabriqueImpressionListes(nullptr);
  const TModule& module = ModulesImpressionUI()[0];
  ASSERT_TRUE(TModules::DemarrerModule(module));
  EXPECT_TRUE(static_cast<bool>(FabriqueImpressionListes()));
  EXPECT_TRUE(ClasseFicheEnregistree("TFicheImpRessourceProfesseurListe"));  // the teacher list dialog
  EXPECT_TRUE(ClasseFicheEnregistree("TFicheImpRessourceCoursListe"));        // the course list dialog
  for (const char* classe : {"TFicheImpZOKClassesEquipePedagogique", "TFicheImpRessourceClasseContraintes",
                             "TFicheImpRessourceMatierePoids", "TFicheImpRessourceMatiereContraintes",
                             "TFicheImpRessourceGroupeComposante", "TFicheImpEtatDebutCours",
                             "TFicheImpGroupeEtComposante", "TFicheImpRessourceClasseLien"})
    EXPECT_TRUE(ClasseFicheEnregistree(classe)) << classe;
  EXPECT_TRUE(ClasseFicheEnregistree("TFicheImpResponsableFicheIdent"));  // the guardians' identity dialog
  ASSERT_TRUE(TModules::ArreterModule(module));
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpResponsableFicheIdent"));
  EXPECT_FALSE(static_cast<bool>(FabriqueImpressionListes()));
  for (const char* classe : {"TFicheImpEtatDebutCours", "TFicheImpGroupeEtComposante", "TFicheImpRessourceClasseLien"})
    EXPECT_FALSE(ClasseFicheEnregistree(classe)) << classe;
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpRessourceProfesseurListe"));
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpRessourceCoursListe"));
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpZOKClassesEquipePedagogique"));
}

}  // namespace brevanor::test
