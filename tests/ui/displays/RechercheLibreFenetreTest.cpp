// The free-room search over a school built through the product's orders and placed by the
// engine: the rooms its courses hold are not offered at their places, the selected rooms'
// scope with no room selected finds nothing, the placement of a course with its rooms is one
// step that a refused room rolls back whole; the free-room window over that search, offscreen,
// painted and read at its cells; and the free-resource dialog's diagnostic column painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SourceCours.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Salles.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/Contraintes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/displays/ChoixRessources.h"
#include "ui/displays/RechercheLibreFenetre.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheAffRechercheSalleLibre.h"
#include "ui/engine/FicheAffRechercheSalleLibreProgramme.h"

namespace brevanor {
namespace {

class TApplicationRechercheLibreEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The grid's hours shown in the window: the day starts at 8:00, steps of 30 minutes; the rest
// from the services the school installed, when it did.
class THeuresRechercheLibreEssai : public IServicesClasses {
 public:
  IServicesClasses* Avant = nullptr;
  std::uint32_t EtablissementPrincipal() override { return Avant != nullptr ? Avant->EtablissementPrincipal() : 0; }
  std::uint32_t HeuresEcourteesParDefaut() override { return Avant != nullptr ? Avant->HeuresEcourteesParDefaut() : 0; }
  std::uint32_t ProfesseurVide() override { return Avant != nullptr ? Avant->ProfesseurVide() : 0; }
  std::string TexteHeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    const std::uint32_t minutes = 8 * 60 + (pas + bord) * 30;
    const std::string m = std::to_string(minutes % 60);
    return std::to_string(minutes / 60) + ":" + (m.size() == 1 ? "0" + m : m);
  }
};

// The room relations of the placed courses: (room, place, duration) of every course placed
// every week in a room.
struct TOccupationSalle {
  std::uint32_t Salle = 0, Place = 0, Duree = 0;
};

class RechercheLibreFenetreTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    EcolePlaceeTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 4));
    InstallerApplicationKit(&ApplicationKit);
    Heures.Avant = ServicesDesClasses(contexte, 0);
    InstallerServicesClasses(contexte, 0, &Heures);
    Source = std::make_unique<TSourceRechercheLibreBase>(contexte, 0);
    Recherche = std::make_unique<TRechercheSallesLibresPatience>(*Source);
  }
  void TearDown() override {
    Fiche.reset();
    Module.reset();
    Recherche.reset();
    Source.reset();
    InstallerServicesClasses(contexte, 0, Heures.Avant);
    InstallerApplicationKit(nullptr);
    EcolePlaceeTest::TearDown();
  }
  std::vector<TOccupationSalle> Occupations() {
    std::vector<TOccupationSalle> r;
    ISourceCours& s = ContexteEvaluation(contexte, 0)->Source();
    for (const std::uint32_t c : ecole.Cours) {
      TCoursMoteur cours;
      if (!s.LireCours(c, cours) || !cours.EstPlace() || cours.Parente != 0) continue;
      const auto relations = s.RelationsDuCours(c);
      const std::vector<std::uint32_t> numeros(relations.begin(), relations.end());
      for (const std::uint32_t n : numeros)
        if (TRelationMoteur rel; s.LireRelation(n, rel) && rel.Genre == GenreMoteurSalle)
          r.push_back({rel.Ressource, cours.Place, cours.Duree});
    }
    return r;
  }
  // A placed course that does not hold the first room, and its place.
  std::uint32_t CoursPlace(std::uint32_t& place) {
    for (const std::uint32_t c : ecole.Cours) {
      TypeCours a;
      if (TCours::Lire(base, c, a) && a.Etat >= 1 && a.Etat <= 3 && a.Parente == 0 &&
          TRelationCoursRessource::CompterRessourceDansCours(base, c, GenreSalle, ecole.Salles[0], false,
                                                             TypeDomaineHebdomadaire::AnneeEntiere()) == 0) {
        place = a.Place;
        return c;
      }
    }
    return 0;
  }
  // The window made by its registered builder over the module.
  TFicheAffRechercheSalleLibre& Ouvrir() {
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Module = std::make_unique<TModuleRechercheLibre>(Application, contexte, 0);
    EnregistrerFicheRechercheSalleLibre(*Module);
    Fiche.reset(dynamic_cast<TFicheAffRechercheSalleLibre*>(ConstruireFiche("TFicheAffRechercheSalleLibre")));
    EXPECT_NE(Fiche, nullptr);
    TInfosDisposition d;
    d.NiveauLargeur = 4;
    QSize taille(0, 600);
    Fiche->GetTailleNecessaire(d, taille);
    Fiche->resize(taille.width(), 600);
    Fiche->Placer(d, taille, {0, 0, taille.width(), 600});
    Fiche->PanelSalleLibre->SetBVSkinData(&Skin);
    Fiche->Entrer();
    Fiche->show();
    return *Fiche;
  }
  QPoint Fond(int colonne, int ligne) const {
    const TRect r = Fiche->RectangleDemi(colonne, ligne, 1);
    return Fiche->GrilleSalles->Surface()->mapTo(Fiche.get(), QPoint(r.Left + 2, r.Bottom - 2));
  }

  TApplicationEssai ApplicationKit;
  TApplicationRechercheLibreEssai Application;
  TBVbsSkinData Skin;
  THeuresRechercheLibreEssai Heures;
  std::unique_ptr<TSourceRechercheLibreBase> Source;
  std::unique_ptr<TRechercheSallesLibresPatience> Recherche;
  std::unique_ptr<TModuleRechercheLibre> Module;
  std::unique_ptr<TFicheAffRechercheSalleLibre> Fiche;
};

// Every room a placed course holds is left out at every start its course's steps cover; the
// school leaves rooms free somewhere; the base read without its engine answers the same; the
// scope of the selected rooms, none selected, finds nothing.
TEST_F(RechercheLibreFenetreTest, SallesDesCoursPlacesNonOffertes) {
  const std::vector<TOccupationSalle> occupations = Occupations();
  ASSERT_FALSE(occupations.empty());
  ASSERT_TRUE(Recherche->RechercherSallesLibres(2, 2));
  for (const TOccupationSalle& o : occupations)
    for (std::uint32_t debut = o.Place >= 1 ? o.Place - 1 : 0; debut < o.Place + o.Duree; ++debut) {
      const std::vector<std::uint32_t>& libres = Recherche->SallesLibres(1, debut);
      EXPECT_EQ(std::count(libres.begin(), libres.end(), o.Salle), 0) << o.Salle << " at " << debut;
    }
  std::set<std::uint32_t> offertes;
  for (std::uint32_t p = 0; p < Source->NombrePlaces(); ++p)
    for (const std::uint32_t s : Recherche->SallesLibres(1, p)) offertes.insert(s);
  EXPECT_EQ(offertes, std::set<std::uint32_t>(ecole.Salles.begin(), ecole.Salles.end()));
  // The same answer from the base's own reading once its engine is gone.
  std::vector<std::vector<std::uint32_t>> avecMoteur;
  for (std::uint32_t p = 0; p < Source->NombrePlaces(); ++p) avecMoteur.push_back(Recherche->SallesLibres(1, p));
  LibererMoteurBase(contexte, 0);
  ASSERT_EQ(ContexteEvaluation(contexte, 0), nullptr);
  ASSERT_TRUE(Recherche->RechercherSallesLibres(2, 2));
  for (std::uint32_t p = 0; p < Source->NombrePlaces(); ++p) EXPECT_EQ(Recherche->SallesLibres(1, p), avecMoteur[p]) << p;

  Recherche->Etat().ChoixSallesRecherche = 0;
  EXPECT_FALSE(Recherche->RechercherSallesLibres(2, 2));
  Source->SallesSelectionnees = [this] { return std::vector<std::uint32_t>{ecole.Salles[1]}; };
  ASSERT_TRUE(Recherche->RechercherSallesLibres(2, 2));
  for (std::uint32_t p = 0; p < Source->NombrePlaces(); ++p)
    for (const std::uint32_t s : Recherche->SallesLibres(1, p)) EXPECT_EQ(s, ecole.Salles[1]);
}

// The course of the course table moved: a room it holds is never offered again, its own
// place keeps the rooms free there, and the starts where one of its teachers teaches another
// course are refused by its place values.
TEST_F(RechercheLibreFenetreTest, CoursExistantSelonSesValeursDePlaces) {
  ISourceCours& s = ContexteEvaluation(contexte, 0)->Source();
  const auto ressources = [&s](std::uint32_t cours, std::uint8_t genre) {
    std::set<std::uint32_t> r;
    const auto relations = s.RelationsDuCours(cours);
    const std::vector<std::uint32_t> numeros(relations.begin(), relations.end());
    for (const std::uint32_t n : numeros)
      if (TRelationMoteur rel; s.LireRelation(n, rel) && rel.Genre == genre) r.insert(rel.Ressource);
    return r;
  };
  // A placed weekly course with a room.
  std::uint32_t cours = 0;
  TCoursMoteur lu;
  for (const std::uint32_t c : ecole.Cours)
    if (s.LireCours(c, lu) && lu.EstPlace() && lu.Parente == 0 && lu.Periode == 2 &&
        !ressources(c, GenreMoteurSalle).empty()) {
      cours = c;
      break;
    }
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  const std::set<std::uint32_t> salles = ressources(cours, GenreMoteurSalle);
  const std::set<std::uint32_t> professeurs = ressources(cours, GenreMoteurProfesseur);
  Recherche->Etat().RechercheSurCoursSelectionne = true;
  ASSERT_TRUE(Recherche->RechercherSallesLibres(lu.Duree, 2));
  const std::uint32_t n = Source->NombrePlaces(), ppj = Source->PasParJour();
  std::uint32_t offertes = 0;
  for (std::uint32_t p = 0; p < n; ++p)
    for (const std::uint32_t salle : Recherche->SallesLibres(1, p)) {
      EXPECT_EQ(salles.count(salle), 0u) << salle << " at " << p;
      ++offertes;
    }
  EXPECT_GT(offertes, 0u);
  // The starts whose steps meet another weekly course of one of its teachers.
  int refusees = 0;
  for (const std::uint32_t autre : ecole.Cours) {
    TCoursMoteur a;
    if (autre == cours || !s.LireCours(autre, a) || !a.EstPlace() || a.Parente != 0 || a.Periode != 2) continue;
    const std::set<std::uint32_t> siens = ressources(autre, GenreMoteurProfesseur);
    if (std::none_of(siens.begin(), siens.end(), [&](std::uint32_t x) { return professeurs.count(x) != 0; })) continue;
    for (std::uint32_t p = a.Place / ppj * ppj; p < n && p / ppj == a.Place / ppj; ++p)
      if (p < a.Place + a.Duree && a.Place < p + lu.Duree) {
        EXPECT_TRUE(Recherche->SallesLibres(1, p).empty()) << "start " << p << " meets course " << autre;
        ++refusees;
      }
  }
  EXPECT_GT(refusees, 0) << "the teachers teach other courses";
}

// A refused room undoes the placement: the course keeps its place, its rooms and its state,
// and the base its modified mark; an accepted one moves the course with the room.
TEST_F(RechercheLibreFenetreTest, PlacementAvecSallesRefuseesAnnuleTout) {
  std::uint32_t place = 0;
  const std::uint32_t cours = CoursPlace(place);
  ASSERT_NE(cours, 0u);
  TypeCours avant;
  ASSERT_TRUE(TCours::Lire(base, cours, avant));
  const std::uint32_t ailleurs = place == 0 ? 1 : 0;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t salle = ecole.Salles[0];
  const auto sallesDuCours = [&] {
    return TRelationCoursRessource::CompterRessourceDansCours(base, cours, GenreSalle, salle, false, annee);
  };
  const bool modifiee = base->GetModifiee();
  EXPECT_FALSE(Recherche->PlacerCoursSurSalles(cours, ailleurs, avant.Periode, annee, 1, {salle, 0xFFFFFFu}));
  TypeCours apres;
  ASSERT_TRUE(TCours::Lire(base, cours, apres));
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(sallesDuCours(), 0u);
  EXPECT_EQ(base->GetModifiee(), modifiee);

  // The search's own answer for the other place: where the room is free, the placement holds.
  Recherche->Etat().ChoixSallesRecherche = 2;
  ASSERT_TRUE(Recherche->RechercherSallesLibres(avant.Duree, 2));
  std::uint32_t cible = Source->NombrePlaces();
  for (std::uint32_t p = 0; p < Source->NombrePlaces() && cible == Source->NombrePlaces(); ++p) {
    const auto& l = Recherche->SallesLibres(1, p);
    if (p != place && std::find(l.begin(), l.end(), salle) != l.end()) cible = p;
  }
  ASSERT_LT(cible, Source->NombrePlaces());
  if (TRelationCoursRessource::CompterRessourceDansCours(base, cours, GenreSalle, salle, false, annee) == 0 &&
      Recherche->PlacerCoursSurSalles(cours, cible, 2, annee, 1, {salle})) {
    ASSERT_TRUE(TCours::Lire(base, cours, apres));
    EXPECT_EQ(apres.Place, cible);
    EXPECT_EQ(sallesDuCours(), 1u);
    EXPECT_EQ(VerrouDeLEtat(apres.Etat), 1);
  } else {
    ADD_FAILURE() << "the placement on a room the search offers was refused";
  }
}

// The free-room window made by its builder over the module's search, in creation mode for a one-step weekly course: white
// cells where a room is free, the count of the rooms written, the room list of the pressed
// place; one picture.
TEST_F(RechercheLibreFenetreTest, FenetreSurLEcolePlacee) {
  TFicheAffRechercheSalleLibre& f = Ouvrir();
  ASSERT_NE(Fiche, nullptr);
  f.SaisieDuree->setCurrentIndex(0);
  f.Rechercher->OnClick(f.Rechercher);
  ASSERT_TRUE(f.GrilleSalles->isEnabled());
  EXPECT_FALSE(f.PanelInfos->isVisible());
  const QImage image = KitTest::Rendu(f, "RechercheLibreEcolePlacee");
  const std::uint32_t ppj = Module->Source.PasParJour();
  int blanches = 0, vides = 0;
  for (std::uint32_t p = 0; p < Module->Source.NombrePlaces(); ++p) {
    const QRgb c = image.pixel(Fond(static_cast<int>(p / ppj), static_cast<int>(p % ppj))) & 0xFFFFFF;
    if (!Module->Recherche.SallesLibres(1, p).empty()) {
      EXPECT_EQ(c, 0xFFFFFFu) << p;
      ++blanches;
    } else {
      EXPECT_NE(c, 0xFFFFFFu) << p;
      ++vides;
    }
  }
  EXPECT_GT(blanches, 0);
  // The room list of a place with free rooms: one row a room.
  for (std::uint32_t p = 0; p < Module->Source.NombrePlaces(); ++p) {
    const std::size_t n = Module->Recherche.SallesLibres(1, p).size();
    if (n == 0) continue;
    const TRect r = f.RectangleDemi(static_cast<int>(p / ppj), static_cast<int>(p % ppj), 1);
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    f.GrilleSalles->SourisBas(Qt::LeftButton, {Qt::LeftButton, {}, false}, x, y);
    f.GrilleSalles->SourisHaut(Qt::LeftButton, {Qt::NoButton, {}, false}, x, y);
    EXPECT_EQ(f.RechercheListeSalles->RowCount(), static_cast<int>(n));
    KitTest::Rendu(f, "RechercheLibreEcolePlaceePlace");
    break;
  }
}

// The free-resource dialog's columns for rooms: a room breaking a soft class unavailability
// and a subject incompatibility painted with the orange square and the incompatibility
// picture; in the occurrences column of a room taking three courses at once, typing 0 says
// so and keeps 1, typing 9 keeps the maximum.
TEST_F(RechercheLibreFenetreTest, DialogueLibreDesSalles) {
  {
    ASSERT_TRUE(TAccesSalles::Table(base)->AllerA(ecole.Salles[0]));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierNombreDOccurencesSalle(base, 3, &r));
  }
  TSessionSelection session;
  TSourceSelectionBase source(base);
  TFicheSelection* d = TFicheSelection::Creer(session, source);
  std::unique_ptr<TFicheSelection> garde(d);
  d->Preparer(6, 0, false, false, false);
  TEntreeChoixLibre e;
  e.Genre = 4;
  e.Diagnostic = true;
  const std::vector<TColonneChoix> colonnes = ColonnesChoixLibre(e);
  InstallerColonnesChoix(*d, colonnes, 4, true, false, 0, false);
  session.Liste.Creer();
  TypeLigneSelection l;
  l.Liste = l.Disponible = l.Selectionnable = 1;
  l.Genre = 4;
  l.Numero = ecole.Salles[0];
  l.ContraintesEnfreintes = (std::uint64_t{1} << DiagIndisponibiliteSoupleClasse) |
                            (std::uint64_t{1} << DiagMatieresIncompatiblesJournee);
  l.PlacesLibres = 3;
  l.Poids = 2;
  ASSERT_TRUE(session.Liste.Inserer(l));
  TBVSkinListe* liste = d->ListeSelection;
  liste->SetFixedRows(0);
  liste->SetRowCount(2);
  liste->SetFixedRows(1);
  d->resize(500, 300);
  d->show();
  const QImage image = KitTest::Rendu(*d, "RechercheLibreDialogueDiagnostic");
  TZoKStringList* interne = liste->ListeInterne();
  // The diagnostic column is the last one.
  ASSERT_EQ(colonnes.back().Nom, "Diagnostic");
  const int colonne = static_cast<int>(colonnes.size()) - 1;
  const TRect cellule = interne->RectangleDeCellule(colonne, 1);
  const QPoint o = interne->mapTo(d, QPoint(cellule.Left, cellule.Top));
  const QRgb orange = VersQColor(CouleurTypeDispoOrange(contexte)).rgb() & 0xFFFFFF;
  EXPECT_EQ(image.pixel(o + QPoint(4, (cellule.Bottom - cellule.Top) / 2)) & 0xFFFFFF, orange);
  // The picture after the square: something other than the list's background.
  const QRgb fond = VersQColor(interne->CouleurFond()).rgb() & 0xFFFFFF;
  int autres = 0;
  for (int x = 9; x < 17; ++x)
    for (int y = 1; y < cellule.Bottom - cellule.Top - 1; ++y)
      autres += (image.pixel(o + QPoint(x, y)) & 0xFFFFFF) != fond;
  EXPECT_GT(autres, 4);
  // Nothing past the one picture (a second would start 8 pixels after the first).
  int apres = 0;
  for (int x = 30; x < 55; ++x)
    for (int y = 1; y < cellule.Bottom - cellule.Top - 1; ++y)
      apres += (image.pixel(o + QPoint(x, y)) & 0xFFFFFF) != fond;
  EXPECT_EQ(apres, 0);

  TEnregistreurMessages messages;
  const auto saisir = [&](const char* texte) {
    Ensuite([&] {
      auto* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
      ASSERT_NE(x, nullptr);
      x->selectAll();
      QTest::keyClicks(x, texte);
      QTest::keyClick(x, Qt::Key_Return);
    });
    // A double click or Enter on the cell.
    EXPECT_TRUE(interne->EditerCelluleCourante({2, 1}));
    session.Liste.AllerALigne(1);
    return session.Liste.Courante()->Poids;
  };
  EXPECT_EQ(saisir("0"), 1u);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinLibreNbOccurrencePasInferieurA1"));
  EXPECT_EQ(saisir("9"), 3u);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Titre, TraduireOuCle("WinLibreNbOccurrenceTropGrand"));
  EXPECT_EQ(saisir("2"), 2u);
  EXPECT_EQ(messages.Messages.size(), 2u);
  const QImage occurrences = KitTest::Rendu(*d, "RechercheLibreDialogueOccurrences");
  (void)occurrences;
  d->hide();
}

// The free-resource dialog of the course sheet for rooms: with nothing on the sheet, the
// singular caption and the occurrences column; with a placed course, the plural caption, no
// occurrences column and the rooms the offered-resource fill lists; the close button's text;
// the kind's flag raised while it shows. The planning's choice of classes: its caption and
// one column.
TEST_F(RechercheLibreFenetreTest, DialoguesPrepares) {
  TContexteDialoguesCours dialogues;
  dialogues.Base = base;
  TSessionSelection session;
  session.ContexteOffre = &dialogues;
  session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;  // every room, not the extracted ones only
  TSourceSelectionBase source(base);
  std::unique_ptr<TFicheSelection> d(TFicheSelection::Creer(session, source));
  TEtatChoixRessources etat;
  TDemandeChoixLibre demande;
  demande.Genre = 4;
  struct TVu {
    std::vector<std::string> Colonnes;
    QString Titre, Annuler;
    int Lignes = 0, Fixes = 0;
    bool Drapeau = false;
  };
  const auto montrer = [&](const char* image, const std::function<int()>& choisir) {
    TVu vu;
    Ensuite([&] {
      vu.Drapeau = etat.DialogueOuvert[4];
      vu.Titre = d->Caption();
      vu.Annuler = d->BoutonAnnuler->Caption();
      for (int c = 1; c <= d->ListeSelection->NombreColonnesNommees(); ++c)
        vu.Colonnes.push_back(d->ListeSelection->GetNomColonne(c));
      vu.Lignes = d->ListeSelection->RowCount();
      vu.Fixes = d->ListeSelection->FixedRows();
      KitTest::Rendu(*d, image);
      d->BoutonAnnulerClick();
    });
    EXPECT_EQ(choisir(), 2);
    return vu;
  };
  const auto libre = [&] { return ChoisirRessourceLibre(*d, dialogues, etat, demande); };
  TVu vide = montrer("RechercheLibreDialogueSallesVide", libre);
  EXPECT_TRUE(vide.Drapeau);
  EXPECT_FALSE(etat.DialogueOuvert[4]);
  EXPECT_EQ(vide.Titre, QString::fromStdString(TraduireOuCle("WinLibreSalle")));
  EXPECT_EQ(vide.Annuler, QString::fromStdString(TraduireOuCle("WinLibreBoutonFermer")));
  EXPECT_EQ(vide.Colonnes, (std::vector<std::string>{"Nom", "GroupeOuEffectif", "NbOccurenceAjoutees"}));

  std::uint32_t place = 0;
  const std::uint32_t cours = CoursPlace(place);
  ASSERT_NE(cours, 0u);
  AjouterCoursFicheCours(dialogues, cours, true, dialogues.FicheCours(), TypeDomaineHebdomadaire::AnneeEntiere());
  TVu place1 = montrer("RechercheLibreDialogueSalles", libre);
  EXPECT_EQ(place1.Titre, QString::fromStdString(TraduireOuCle("WinLibreSalles")));
  EXPECT_EQ(place1.Colonnes, (std::vector<std::string>{"Nom", "GroupeOuEffectif"}));
  EXPECT_GT(place1.Lignes, 1) << "a header row and the rooms free for the course";
  EXPECT_EQ(place1.Fixes, 1);

  session.Etat.Options[SelectionClasses][OptionUniquementExtraits] = 0;
  const TVu planning = montrer("RechercheLibreDialoguePlanning", [&] { return ChoisirRessourcesPlanning(*d, etat, 2, true, {}); });
  EXPECT_EQ(planning.Titre, QString::fromStdString(TraduireOuCle("WinLibreChoisirClasses")));
  EXPECT_EQ(planning.Annuler, QString::fromStdString(TraduireOuCle("WinLibreBoutonFermer")));
  EXPECT_EQ(planning.Colonnes, (std::vector<std::string>{"1"}));
  EXPECT_EQ(planning.Fixes, 0);
  EXPECT_EQ(planning.Lignes, static_cast<int>(ecole.Classes.size())) << "the school's classes, no header";
}

// A column title of the choice dialogs shows whole in its cell: the title font is 12 pixels high
// while the title fits, smaller for a narrow column ("Diagnostic" in its 55 pixels), never
// below 7.
TEST(EnTetesChoix, LeTitreTientDansSaColonne) {
  struct Cas {
    const char* Titre;
    int Largeur;
  } const cas[] = {{"Nom", 200}, {"Diagnostic", 55}, {"Diagnostic", 200}, {"Un titre beaucoup trop long", 20}};
  for (const Cas& c : cas) {
    const QString titre = QString::fromUtf8(c.Titre);
    const QFont f = PoliceEnTeteChoix(titre, c.Largeur);
    const int largeur12 = [&] {
      QFont g = f;
      g.setPixelSize(12);
      return QFontMetrics(g).horizontalAdvance(titre);
    }();
    if (largeur12 <= c.Largeur - 4) {
      EXPECT_EQ(f.pixelSize(), 12) << c.Titre << " in " << c.Largeur;
    } else if (f.pixelSize() > 7) {
      EXPECT_LE(QFontMetrics(f).horizontalAdvance(titre), c.Largeur - 4) << c.Titre << " in " << c.Largeur;
    }
    EXPECT_GE(f.pixelSize(), 7);
    EXPECT_FALSE(f.bold());
  }
  EXPECT_EQ(PoliceEnTeteChoix(QStringLiteral("Un titre beaucoup trop long"), 20).pixelSize(), 7);
}

}  // namespace
}  // namespace brevanor
