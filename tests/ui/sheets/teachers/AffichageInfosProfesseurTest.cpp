// The teacher information display and the identity-only display opened through their
// registration offscreen, hosted as the composition hosts them, on a school built through the
// product's orders: without a selection only the title shows; one teacher gives his name in the
// title, several their number; in consultation without the personal data the identity page is
// hidden and a remembered identity page falls back to teaching; the hidden sheet asks for no
// width until it is entered again; a page change with an in-place editor open only closes the
// editor; the painted sheet shows "*****" for a set password, then the hours lines and totals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/windows/GroupesDeTravailZOK.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/OutilsFiches.h"
#include "ui/sheets/teachers/AffichageInfosProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

class TOptionsDebugAffichageEssai : public IOptionsDebugFiches {
 public:
  bool AvecInfosLoginEnseignantVisible() override { return true; }
};

struct TContexteAffichageEssai : IContexteAffichageInfosProfesseur {
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return ProfesseursDeLaSelectionCourante(); }
  bool ModeConsultation() override { return AccesEssai.Consultation; }
  bool CommandeLoginVisible() override { return true; }
  TAccesAffichageProfesseur Acces() override { return AccesEssai; }
  bool ParametrerOptionsService(std::uint8_t demandees) override {
    Demandes.push_back(demandees);
    OptionsService.AfficherPonderationNulle = false;
    return true;
  }
  void ReagencerAffichage() override { ++Reagencements; }
  void ActualiserAffichages() override { ++Actualisations; }
  TNetBase* LaBase = nullptr;
  TAccesAffichageProfesseur AccesEssai{true, false, false, false};
  std::vector<std::uint8_t> Demandes;
  int Reagencements = 0, Actualisations = 0;
};

class AffichageInfosProfesseurTest : public KitTest, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    InstallerOptionsDebugFiches(&options);
    ctx.LaBase = base;
    Affichage.Libelle = "Fiche VS";
    EnregistrerAffichagesInfosProfesseur(ctx);
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    hote.resize(660, 640);
    hote.show();
  }
  void TearDown() override {
    FermerAffichageFiche(Fiche.data());
    RetirerAffichagesInfosProfesseur();
    SelectionsParGenre()[0].Selection.Liberer();
    InstallerOptionsDebugFiches(nullptr);
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void Selectionner(std::initializer_list<std::uint32_t> professeurs) {
    TypeTableauIndices& s = SelectionsParGenre()[0].Selection;
    s.Liberer();
    for (std::uint32_t p : professeurs) s.AjouterALaFin(p);
  }
  // Built by its class name and hosted as the composition does, laid out at list size 4.
  TFicheAffichageInfosProfesseur& Ouvrir() {
    Fiche = OuvrirAffichageFiche<TFicheAffichageInfosProfesseur>("TFicheAffichageInfosProfesseur", Affichage, hote, 4);
    EXPECT_NE(Fiche, nullptr);
    return *Fiche;
  }
  QString TitreAttendu(const std::string& texte) const {
    return QString::fromStdString(texte) + " - " + Affichage.Libelle;
  }
  static int PixelsSombres(const QImage& image, const QWidget* racine, const QWidget* controle) {
    const QRect r = QRect(controle->mapTo(racine, QPoint(0, 0)), controle->size()) & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
  }
  // Pixels darker than mid-grey (with clair, lighter than light grey) inside a list cell.
  static int PixelsCellule(const QImage& image, QWidget& racine, TBVSkinListe* liste, const std::string& nom, int ligne,
                           bool clair = false) {
    int colonne = -1;
    for (int c = 0; c < liste->ColCount(); ++c)
      if (liste->GetNomColonneAffichee(c + 1) == nom) colonne = c;
    if (colonne < 0) return -1;
    const TRect r = liste->RectangleDeCellule(colonne, ligne);
    const QPoint o = liste->ListeInterne()->mapTo(&racine, QPoint(r.Left, r.Top));
    int n = 0;
    for (int y = o.y() + 1; y < o.y() + r.Hauteur() - 1; ++y)
      for (int x = o.x() + 1; x < o.x() + r.Largeur() - 1; ++x) {
        const int g = qGray(image.pixel(x, y));
        n += (clair ? g > 200 : g < 100) ? 1 : 0;
      }
    return n;
  }

  TApplicationEssai application;
  TOptionsDebugAffichageEssai options;
  TContexteAffichageEssai ctx;
  TAffichageZOKTabs Affichage{"SERVS"};
  TBVbsSkinData skin;
  TZoKPanel hote;
  QPointer<TFicheAffichageInfosProfesseur> Fiche;
};

TEST_F(AffichageInfosProfesseurTest, TitreSelonLaSelection) {
  TFicheAffichageInfosProfesseur& f = Ouvrir();
  EXPECT_EQ(FicheAffichageInfosProfesseur(), &f);
  EXPECT_TRUE(AffichageInfosProfesseurActif());
  // No teacher: the title alone, the display's name.
  EXPECT_TRUE(f.PanelInfosProfesseur->isVisibleTo(&hote));
  EXPECT_FALSE(f.OngletInfosProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelTitre->Caption(), Affichage.Libelle);
  // One: his name and first name; the remembered identity page hosts the identity window.
  Selectionner({Professeur(0)});
  f.Actualiser(0);
  EXPECT_TRUE(f.OngletInfosProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelTitre->Caption(), TitreAttendu(TAccesProfesseurs::GetNomFormate(base, Professeur(0), 2)));
  EXPECT_TRUE(FicheIdentProfesseurHebergee());
  EXPECT_FALSE(FicheEnseignementProfesseurHebergee());
  EXPECT_EQ(FicheAffichageInfosProfesseurIdent()->PanelInfosProfesseurIdent->parentWidget(), f.PanelIdentiteProfesseur);
  EXPECT_FALSE(f.PanelTitre->BoutonConfiguration());
  // Several: their number.
  Selectionner({Professeur(0), Professeur(1), Professeur(2)});
  f.Actualiser(0);
  EXPECT_EQ(f.PanelTitre->Caption(), QString::fromUtf8("3 Professeurs sélectionnés - ") + Affichage.Libelle);
  EXPECT_EQ(FicheAffichageInfosProfesseurIdent()->ModeAffichage, 2);
  // The teaching page: its configuration button, remembered by the display; it asks for one teacher.
  f.OngletInfosProfesseur->SetTabIndex(PageEnseignementProfesseur);
  EXPECT_TRUE(FicheEnseignementProfesseurHebergee());
  EXPECT_FALSE(FicheIdentProfesseurHebergee());
  EXPECT_TRUE(f.PanelTitre->BoutonConfiguration());
  EXPECT_EQ(Affichage.OngletsMemorises.Valeur(), PageEnseignementProfesseur);
  EXPECT_FALSE(FicheAffichageInfosProfesseurEnseignement()->PanelProfesseurEnseignement->isVisibleTo(&hote));
  // The configuration asks only the zero-weighting option and refreshes.
  f.PanelTitreConfigurationClick();
  EXPECT_EQ(ctx.Demandes, std::vector<std::uint8_t>{OptionServicePonderationNulle});
  EXPECT_FALSE(ctx.Options().AfficherPonderationNulle);
  // Leaving gives both panels back.
  f.Reinitialiser();
  EXPECT_FALSE(AffichageInfosProfesseurActif());
  EXPECT_FALSE(FicheEnseignementProfesseurHebergee());
  EXPECT_FALSE(FicheIdentProfesseurHebergee());
  AttendreBaseInchangee();
}

TEST_F(AffichageInfosProfesseurTest, ConsultationSansDonneesPersonnelles) {
  ctx.AccesEssai = {true, true, false, false};
  Affichage.OngletsMemorises.SetValeur(PageIdentiteProfesseur);
  Selectionner({Professeur(0)});
  TFicheAffichageInfosProfesseur& f = Ouvrir();
  EXPECT_FALSE(f.TabIdentite->TabVisible());
  EXPECT_FALSE(f.BtnMasquerFiche->isVisibleTo(&hote));
  EXPECT_EQ(f.OngletInfosProfesseur->TabIndex(), PageEnseignementProfesseur);
  EXPECT_TRUE(FicheEnseignementProfesseurHebergee());
  EXPECT_FALSE(FicheIdentProfesseurHebergee());
  EXPECT_EQ(Affichage.OngletsMemorises.Valeur(), PageEnseignementProfesseur);
  AttendreBaseInchangee();
}

TEST_F(AffichageInfosProfesseurTest, FicheMasqueeSansLargeur) {
  Selectionner({Professeur(0)});
  TFicheAffichageInfosProfesseur& f = Ouvrir();
  ASSERT_TRUE(f.BtnMasquerFiche->isVisibleTo(&hote));
  EXPECT_EQ(f.BtnMasquerFiche->Caption(), QString::fromUtf8("Masquer la fiche de renseignements VS"));
  TInfosDisposition d;
  d.NiveauLargeur = 2;
  QSize taille;
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 430);
  f.BtnMasquerFiche->OnClick(f.BtnMasquerFiche);
  EXPECT_TRUE(f.FicheMasquee);
  EXPECT_FALSE(f.PanelInfosProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(ctx.Reagencements, 1);
  EXPECT_EQ(ctx.Actualisations, 1);
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 0);
  // Entered again: shown and sized.
  f.Entrer();
  EXPECT_TRUE(f.PanelInfosProfesseur->isVisibleTo(&hote));
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 430);
}

TEST_F(AffichageInfosProfesseurTest, ChangementDePageAvecEditeurOuvert) {
  Affichage.OngletsMemorises.SetValeur(PageEnseignementProfesseur);
  Selectionner({Professeur(0)});
  TFicheAffichageInfosProfesseur& f = Ouvrir();
  ASSERT_TRUE(FicheEnseignementProfesseurHebergee());
  TFicheAffichageInfosProfesseurEnseignement* enseignement = FicheAffichageInfosProfesseurEnseignement();
  QApplication::setActiveWindow(&hote);
  bool ouvert = false;
  Ensuite([&] {
    ouvert = SaisieOuverte();
    f.OngletInfosProfesseur->SetTabIndex(PageIdentiteProfesseur);
  });
  enseignement->PanelCommentaireDblClick();
  EXPECT_TRUE(ouvert);
  // Only the editor closed: the page, the hosted window and the remembered page stay.
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(f.OngletInfosProfesseur->TabIndex(), PageEnseignementProfesseur);
  EXPECT_TRUE(FicheEnseignementProfesseurHebergee());
  EXPECT_EQ(FicheAffichageInfosProfesseurEnseignement(), enseignement);
  EXPECT_EQ(Affichage.OngletsMemorises.Valeur(), PageEnseignementProfesseur);
  // With no editor open the page changes.
  f.OngletInfosProfesseur->SetTabIndex(PageIdentiteProfesseur);
  EXPECT_EQ(f.OngletInfosProfesseur->TabIndex(), PageIdentiteProfesseur);
  EXPECT_TRUE(FicheIdentProfesseurHebergee());
}

TEST_F(AffichageInfosProfesseurTest, FichePeinteMotDePasseEtHeures) {
  const std::uint32_t p = Professeur(0);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, p, "abc123", false, &r));
  Liberer(r);
  services.Connecte = p;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(TEcoleFichesProfesseurs::contexte, 0);
  ASSERT_NE(edt, nullptr);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t profs[] = {p};
  // One subject taught to two more classes.
  ASSERT_GE(ecole.Classes.size(), 2u);
  for (const std::size_t classe : {0u, 1u}) {
    const std::uint32_t c =
        CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 2, ecole.Matieres.at(0), 0, GenreProfesseur, profs);
    ASSERT_NE(c, 0u);
    const std::uint32_t cible[] = {c};
    (void)ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {ecole.Classes[classe]}, annee);
  }
  Selectionner({p});
  TFicheAffichageInfosProfesseur& f = Ouvrir();
  TFicheAffichageInfosProfesseurIdent* identite = FicheAffichageInfosProfesseurIdent();
  ASSERT_NE(identite, nullptr);
  EXPECT_EQ(identite->ZokMotDePasse->text(), "*****");
  const QImage image = Rendu(hote, "AffichageInfosProfesseurIdentite");
  EXPECT_GT(PixelsSombres(image, &hote, identite->ZokMotDePasse), 10);
  EXPECT_GT(PixelsSombres(image, &hote, f.PanelTitre->Libelle()), 10);
  // The teaching page: the school's course of the teacher and the two new ones, one line each, and their total.
  f.OngletInfosProfesseur->SetTabIndex(PageEnseignementProfesseur);
  TFicheAffichageInfosProfesseurEnseignement* e = FicheAffichageInfosProfesseurEnseignement();
  ASSERT_NE(e, nullptr);
  ASSERT_GE(e->Enseignement.Lignes.size(), 2u);
  const QImage heures = Rendu(hote, "AffichageInfosProfesseur");
  for (int ligne = 1; ligne <= static_cast<int>(e->Enseignement.Lignes.size()); ++ligne) {
    EXPECT_GT(PixelsCellule(heures, hote, e->ListeDetailHeures, "2", ligne), 0) << ligne;
    EXPECT_GT(PixelsCellule(heures, hote, e->ListeDetailHeures, "5", ligne), 0) << ligne;
  }
  EXPECT_GT(PixelsCellule(heures, hote, e->ListeTotaliteHeures, "10", 0, true), 0);
  // The hosted panel fills its page less 5 pixels a side.
  EXPECT_EQ(e->PanelInfosProfesseurEnseignement->geometry(),
            f.PanelEnseignementProfesseur->contentsRect().adjusted(5, 5, -5, -5));
}

// Only the teachers among the selected elements, in selection order, as the list's element
// reading gives them.
TEST_F(AffichageInfosProfesseurTest, ProfesseursDeLaSelection) {
  // 90001 reads as a class, 90002 as nothing.
  Selectionner({Professeur(2), 90001, 90002, Professeur(0)});
  SelectionsParGenre()[0].RessourceDElement = [](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                 std::uint32_t&, std::uint8_t&) {
    numero = element;
    genre = element == 90001 ? grClasse : grProfesseur;
    return element != 90002;
  };
  EXPECT_EQ(ProfesseursDeLaSelectionCourante(), (std::vector<std::uint32_t>{Professeur(2), Professeur(0)}));
  // The program's context reads the same selection and the kit's consultation mode; the features
  // come only from the client application.
  TContexteAffichageInfosProfesseurKit programme;
  EXPECT_EQ(programme.ProfesseursSelectionnes(), ProfesseursDeLaSelectionCourante());
  application.Consultation = true;
  EXPECT_TRUE(programme.ModeConsultation());
  EXPECT_TRUE(programme.Acces().Consultation);
  EXPECT_FALSE(programme.Acces().GestionVSDesProfesseur);
  EXPECT_EQ(programme.Base(), nullptr);
  application.Consultation = false;
  SelectionsParGenre()[0].RessourceDElement = nullptr;
}

TEST_F(AffichageInfosProfesseurTest, AffichageIdentiteSeule) {
  auto* f = dynamic_cast<TFicheAffichageIdentiteProfesseur*>(ConstruireFiche("TFicheAffichageIdentiteProfesseur"));
  ASSERT_NE(f, nullptr);
  std::unique_ptr<TFicheAffichageIdentiteProfesseur> garde(f);
  f->Affichage = &Affichage;
  f->Heberger(&hote);
  TInfosDisposition d;
  d.NiveauLargeur = 3;
  f->Placer(d, hote.size(), TRect{0, 0, hote.width(), hote.height()});
  QSize taille;
  f->GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 500);
  EXPECT_TRUE(FicheIdentProfesseurHebergee());
  EXPECT_FALSE(f->PanelIdentiteProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(f->PanelTitre->Caption(), Affichage.Libelle);
  // Two teachers: the first one's name; the identity window without its career part.
  Selectionner({Professeur(1), Professeur(0)});
  f->Actualiser(0);
  EXPECT_TRUE(f->PanelIdentiteProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(f->PanelTitre->Caption(), TitreAttendu(TAccesProfesseurs::GetNomFormate(base, Professeur(1), 2)));
  EXPECT_FALSE(FicheAffichageInfosProfesseurIdent()->PanelProfesseurInfosVS->isVisibleTo(&hote));
  f->Reinitialiser();
  EXPECT_FALSE(FicheIdentProfesseurHebergee());
  AttendreBaseInchangee();
}

}  // namespace
}  // namespace brevanor::test
