// The list column editor over the room list window of a school built by the product's orders,
// painted offscreen: the two sides' rows read at their computed places (the name column, which
// cannot leave, in red), a transfer that hides a column of the room list at once, and
// "Annuler" that shows it again.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/ListeSalles.h"
#include "ui/resources/MasquesTexte.h"

namespace brevanor::test {
namespace {

class TFicheSallesEditee : public TCustomFicheListeSalles {
 public:
  explicit TFicheSallesEditee(TNetBase* base) : TCustomFicheListeSalles(base), Controle(new TBVSkinListe(this)) {}
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect&) override {}
  TBVSkinListe* Controle;
};

// The room columns of display mode 4 in the catalogue, all shown but the information.
class TContexteEditeurSalles : public IContexteEditeurColonnes {
 public:
  TContexteEditeurSalles() {
    const char* courts[] = {"", "Nom", "Site", "Cap.", "Nb", "Occ.", "Infos", "Pub."};
    const char* longs[] = {"", "Nom de la salle", "Site", "Capacité", "Nombre", "Occupation", "Informations", "Publication"};
    for (std::size_t i = 1; i < NombreColonnesSalles; ++i) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = NumeroListeSalles;
      l.Identifiant = IdentifiantsColonnesSalles[i];
      l.Options = i == ColSalleInfos ? 1 : 3;
      l.NumeroColonne = static_cast<std::int32_t>(i - 1);
      l.TitreCourt = courts[i];
      l.TitreLong = longs[i];
      l.Largeurs.fill(60);
      (void)Memoire.Ajouter(l);
    }
  }
  TCatalogueColonnesMemoire Memoire;
  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageCourant() override { return 4; }
  bool VueListe(std::uint8_t) override { return false; }
  std::string ColonneTri(std::uint8_t, int niveau) override { return niveau == 1 ? Tri : std::string(); }
  void SetColonneTri(std::uint8_t, int, const std::string& id) override { Tri = id; }
  bool LargeursParDefaut(std::uint8_t, const std::string&, std::array<std::int32_t, 10>& l) override {
    l.fill(75);
    return true;
  }
  int EntreeLargeurCourante() override { return 3; }
  void RafraichirGroupesDeTravail() override {}
  void RafraichirAffichageCourant() override {}
  std::string Tri = "ColSalleSite";
};


class EditeurColonnesFenetre : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier.filePath("colonnes.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 1, 4);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Salles = std::make_unique<TFicheSallesEditee>(Base);
    Salles->EnregistrerColonnesSalles();
    Salles->Controle->AfficherColonne("ColSalleInfos", false);
    Salles->Controle->SetColonneTri(1, "ColSalleSite");
    Fiche.reset(TFicheEditionDesListes::Creer(Colonnes, Salles->Controle, NumeroListeSalles, [this] { ++Notifications; }));
    Fiche->show();
  }
  void TearDown() override {
    Fiche.reset();
    Salles.reset();
    KitTest::TearDown();
  }
  // A row's short (colonne 0: its first 45 pixels) or long caption (1: the rest) on a side, in
  // the dialog's coordinates.
  QRect Cellule(bool destination, int colonne, int ligne) {
    TBVSkinListe* l = destination ? Fiche->ZoKSelectionColonnes->ListeDestination() : Fiche->ZoKSelectionColonnes->ListeOrigine();
    const QRect r = VersQRect(l->RectangleDeCellule(0, ligne)).translated(l->ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)));
    return colonne == 0 ? QRect(r.left(), r.top(), 45, r.height()) : QRect(r.left() + 45, r.top(), r.width() - 45, r.height());
  }
  // The text as the dialog draws it in a cell of that size.
  QImage Reference(const QRect& cellule, const QString& texte) {
    QImage image(cellule.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(Fiche->ZoKSelectionColonnes->ListeDestination()->font());
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), cellule.size()).adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
    p.end();
    return masques::Sombre(image, image.rect(), 140);
  }
  // Whether the cell shows that text (the dark pixels of the cell against the reference's).
  void VerifierTexte(const QImage& rendu, bool destination, int colonne, int ligne, const char* texte) {
    const QRect c = Cellule(destination, colonne, ligne);
    ASSERT_TRUE(rendu.rect().contains(c)) << texte;
    const QImage attendu = Reference(c, QString::fromUtf8(texte));
    const QImage lu = masques::Sombre(rendu, c, 140);
    EXPECT_LT(masques::Differences(attendu, lu), 12) << texte << " side " << destination << " row " << ligne;
  }
  std::uint32_t Ligne(const char* id) {
    TLigneCatalogueColonne cle;
    cle.Genre = 4;
    cle.NumeroListe = NumeroListeSalles;
    cle.Identifiant = id;
    std::uint32_t n = 0;
    EXPECT_EQ(Colonnes.Memoire.Chercher(cle, n), TStatutCatalogue::Exact);
    return n;
  }

  QTemporaryDir Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TContexteEditeurSalles Colonnes;
  std::unique_ptr<TFicheSallesEditee> Salles;
  std::unique_ptr<TFicheEditionDesListes> Fiche;
  int Notifications = 0;
};

TEST_F(EditeurColonnesFenetre, LesDeuxCotesMontrentLeursColonnesEtLeNomObligatoireEnRouge) {
  const QImage rendu = Rendu(*Fiche, "editeur-colonnes-salles");
  std::string titre;
  TraduireCle("FiccolonListeDesSalles", titre);
  EXPECT_EQ(Fiche->PanelTitreListe->Caption().toStdString(), titre);
  ASSERT_EQ(Fiche->ZoKSelectionColonnes->ElementsOrigine().Nombre(), 1u);
  ASSERT_EQ(Fiche->ZoKSelectionColonnes->ElementsDestination().Nombre(), 6u);
  VerifierTexte(rendu, false, 0, 1, "Infos");
  VerifierTexte(rendu, false, 1, 1, "Informations");
  const char* courts[] = {"Nom", "Site", "Cap.", "Nb", "Occ.", "Pub."};
  for (int i = 0; i < 6; ++i) VerifierTexte(rendu, true, 0, i + 1, courts[i]);
  VerifierTexte(rendu, true, 1, 1, "Nom de la salle");
  // The name cannot leave: red; the others black.
  EXPECT_GT(masques::Rouges(rendu, Cellule(true, 1, 1)), 10);
  EXPECT_EQ(masques::Rouges(rendu, Cellule(true, 1, 2)), 0);
  EXPECT_EQ(masques::Rouges(rendu, Cellule(false, 1, 1)), 0);
  EXPECT_FALSE(Fiche->BtnAnnuler->isEnabled());
  // The name alone asked to leave: refused, nothing written, nothing to cancel.
  const auto avant = Colonnes.Memoire.Lire(Ligne("ColSalleNom"));
  Fiche->ZoKSelectionColonnes->ListeDestination()->CliquerLigne(1);
  Fiche->ZoKSelectionColonnes->PasserVersOrigine();
  EXPECT_EQ(Fiche->ZoKSelectionColonnes->ElementsDestination().Nombre(), 6u);
  EXPECT_EQ(Colonnes.Memoire.Lire(Ligne("ColSalleNom")), avant);
  EXPECT_FALSE(Fiche->BtnAnnuler->isEnabled());
}

TEST_F(EditeurColonnesFenetre, UnTransfertCacheLaColonneDeLaListeEtAnnulerLaRemontre) {
  TBVSkinListe* destination = Fiche->ZoKSelectionColonnes->ListeDestination();
  // Selecting the sort column changes no sort; once it leaves, the sort goes to the name.
  destination->CliquerLignes({1, 2});
  EXPECT_EQ(Colonnes.Tri, "ColSalleSite");
  // The name is refused, the site leaves: the room list hides it.
  Fiche->ZoKSelectionColonnes->PasserVersOrigine();
  EXPECT_TRUE(Salles->Controle->ColonneVisible("ColSalleNom"));
  EXPECT_FALSE(Salles->Controle->ColonneVisible("ColSalleSite"));
  EXPECT_EQ(Colonnes.Tri, "ColSalleNom");
  EXPECT_EQ(Salles->Controle->GetColonneTri(1), "ColSalleNom");
  EXPECT_EQ(Colonnes.Memoire.Lire(Ligne("ColSalleSite")).Options, 1);
  EXPECT_TRUE(Fiche->BtnAnnuler->isEnabled());
  const QImage rendu = Rendu(*Fiche, "editeur-colonnes-salles-site-retire");
  // The site moved (selected on the available side), the name refused (still selected).
  EXPECT_EQ(Fiche->ZoKSelectionColonnes->ElementsOrigine().Nombre(), 2u);
  EXPECT_EQ(Fiche->ZoKSelectionColonnes->ElementsDestination().Nombre(), 5u);
  VerifierTexte(rendu, false, 0, 2, "Infos");
  VerifierTexte(rendu, false, 1, 2, "Informations");
  VerifierTexte(rendu, true, 0, 2, "Cap.");
  VerifierTexte(rendu, true, 1, 2, "Capacité");
  EXPECT_GT(masques::Rouges(rendu, Cellule(true, 1, 1)), 10);

  // "Annuler", then the window goes: the catalogue and the list as they were.
  Fiche->BtnAnnuler->Cliquer();
  Fiche.reset();
  EXPECT_TRUE(Salles->Controle->ColonneVisible("ColSalleSite"));
  EXPECT_FALSE(Salles->Controle->ColonneVisible("ColSalleInfos"));
  EXPECT_EQ(Colonnes.Memoire.Lire(Ligne("ColSalleSite")).Options, 3);
  EXPECT_EQ(Notifications, 1);
}

TEST_F(EditeurColonnesFenetre, FermerGardeLaColonneCachee) {
  Fiche->ZoKSelectionColonnes->ListeDestination()->CliquerLigne(3);
  Fiche->ZoKSelectionColonnes->PasserVersOrigine();
  Fiche->BtnFermer->Cliquer();
  Fiche.reset();
  EXPECT_FALSE(Salles->Controle->ColonneVisible("ColSalleEff"));
  EXPECT_EQ(Colonnes.Memoire.Lire(Ligne("ColSalleEff")).Options, 1);
  EXPECT_EQ(Notifications, 0);
}

}  // namespace
}  // namespace brevanor::test
