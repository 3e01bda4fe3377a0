// The course sheet's lists without their window: row texts (subject codes and modalities,
// rooms with their room group, classes and parts with the groups that cover them), the
// colours of a row while a place is tried, the count column, the lists that offer creation
// and removal, the removal's decision, linked rows, the refusal message, the ghost and the
// hints, and the placement of a row's display.
#include <gtest/gtest.h>

#include <map>

#include "model/timetable/Contraintes.h"

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"

using namespace brevanor;

namespace {

// A base of names: subject n is "Mat<n>" with code "M<n>", resource n of genre g is
// "<g>:<n>", room 40 is in the room group "Bloc"; subject 1 is the not-yet-designated one.
class TSourceListesModeleEssai : public ISourceListesFicheCours {
 public:
  bool MatiereNonDesignee(std::uint32_t m) override { return m == 1; }
  std::string LibelleMatiere(std::uint32_t m) override { return "Mat" + std::to_string(m); }
  std::string CodeMatiere(std::uint32_t m) override { return "M" + std::to_string(m); }
  std::uint32_t CouleurMatiere(std::uint32_t m) override { return m * 0x10u; }
  std::string LibelleRessource(std::uint8_t g, std::uint32_t n, ICanevasTexte*, std::int32_t, bool prenom) override {
    if (n == 99) return {};
    return std::to_string(g) + ":" + std::to_string(n) + (prenom && g == 0 ? " Jean" : "");
  }
  std::string NomGroupeDeSalles(std::uint32_t s) override { return s == 40 ? "Bloc" : ""; }
  std::map<std::pair<int, std::uint32_t>, std::uint32_t> Simultanes;
  std::uint32_t Simultane(std::uint8_t g, std::uint32_t n) override {
    const auto i = Simultanes.find({g, n});
    return i == Simultanes.end() ? 1 : i->second;
  }
};

class ListesFicheCoursModele : public ::testing::Test {
 protected:
  TSourceListesModeleEssai Source;
  TypeFicheCours Fiche;
  TConfigFicheCours Config;
  TEtatListesFicheCours Etat;
  std::string Texte(int liste, std::uint32_t ligne) {
    return TexteLigneFicheCours(Source, Fiche, Config, Etat, liste, ligne);
  }
  void Lier(std::uint8_t liste, std::uint32_t numero, std::initializer_list<std::uint32_t> groupes) {
    for (TypeElementFicheCours& e : Fiche.Elements)
      if (e.Liste == liste && e.Numero == numero)
        for (std::uint32_t g : groupes) e.Liens.push_back(CleLienFicheCours(1, g));
  }
};

TEST_F(ListesFicheCoursModele, TexteDesMatieres) {
  CreerElementFicheCours(1, 0, 1, Fiche, ListeFicheMatieres);
  for (std::uint32_t modalite = 0; modalite <= 5; ++modalite)
    CreerElementFicheCours(7, modalite, 1, Fiche, ListeFicheMatieres);
  EXPECT_EQ(Texte(1, 1), "");
  EXPECT_EQ(Texte(1, 2), TraduireOuCle("WinConstMatiereNonEncoreDesignee"));
  const char* attendus[] = {"Mat7", "Mat7 (S)", "Mat7 (O)", "Mat7 (F)", "Mat7 (N)", "Mat7 (X)"};
  for (std::uint32_t m = 0; m <= 5; ++m) EXPECT_EQ(Texte(1, 3 + m), attendus[m]) << m;
  // The code shows only when the base shows codes and the option is on.
  Config.AfficherCodeMatiere = 1;
  EXPECT_EQ(Texte(1, 3), "Mat7");
  Etat.CodesMatieres = true;
  EXPECT_EQ(Texte(1, 4), "M7 - Mat7 (S)");
  Config.AfficherModaliteMatiere = 0;
  Config.AfficherCodeMatiere = 0;
  EXPECT_EQ(Texte(1, 4), "Mat7");
  // Past the list: nothing.
  EXPECT_EQ(Texte(1, 9), "");
}

TEST_F(ListesFicheCoursModele, TexteDesRessources) {
  CreerElementFicheCours(5, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(99, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(40, 0, 1, Fiche, ListeFicheSalles);
  CreerElementFicheCours(41, 0, 1, Fiche, ListeFicheSalles);
  EXPECT_EQ(Texte(2, 2), "0:5 Jean");
  Config.AfficherPrenomProfesseur = 0;
  EXPECT_EQ(Texte(2, 2), "0:5");
  EXPECT_EQ(Texte(2, 3), TraduireOuCle("FicRubriAucun"));
  EXPECT_EQ(Texte(6, 2), "4:40 (Bloc)");
  EXPECT_EQ(Texte(6, 3), "4:41");
  EXPECT_EQ(Texte(0, 2), "");
  EXPECT_EQ(Texte(7, 2), "");
}

// With two groups on the sheet a class covered by two reads " [xxx]", by one " [its
// name]"; with one group on the sheet there is no suffix.
TEST_F(ListesFicheCoursModele, SuffixeDesGroupes) {
  CreerElementFicheCours(10, 0, 1, Fiche, ListeFicheGroupes);
  CreerElementFicheCours(20, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(21, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(30, 0, 1, Fiche, ListeFichePartiesDeClasse);
  Lier(ListeFicheClasses, 20, {10});
  EXPECT_EQ(Texte(4, 2), "2:20");
  CreerElementFicheCours(11, 0, 1, Fiche, ListeFicheGroupes);
  Lier(ListeFicheClasses, 20, {11});
  Lier(ListeFicheClasses, 21, {11});
  Lier(ListeFichePartiesDeClasse, 30, {10});
  EXPECT_EQ(Texte(4, 2), "2:20 [xxx]");
  EXPECT_EQ(Texte(4, 3), "2:21 [1:11]");
  EXPECT_EQ(Texte(5, 2), "3:30 [1:10]");
  EXPECT_EQ(Texte(3, 2), "1:10");
}

class TEnvironnementModeleEssai : public IEnvironnementListesFicheCours {
 public:
  TypeDiagnostics Cours, Ressource;
  bool Couverte = true;
  TypeDiagnostics CausesCours() override { return Cours; }
  TypeDiagnostics CausesRessource(std::uint8_t, std::uint32_t, bool) override { return Ressource; }
  bool RessourceCouverte(std::uint8_t, std::uint32_t) override { return Couverte; }
};

// Red, grey and the right-hand count follow the causes of the place tried and the cover.
TEST_F(ListesFicheCoursModele, CouleursEtNombreDesLignes) {
  TEnvironnementModeleEssai env;
  CreerElementFicheCours(7, 0, 1, Fiche, ListeFicheMatieres);
  CreerElementFicheCours(5, 0, 2, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(20, 0, 1, Fiche, ListeFicheClasses);
  Source.Simultanes[{0, 5}] = 3;
  const auto dessin = [&](int liste) { return DessinColonne1FicheCours(Source, env, Fiche, Config, Etat, liste, 2); };
  env.Cours = TypeDiagnostics::De({20});
  env.Ressource = TypeDiagnostics::De({DiagOccupeVerrouilleDure});
  env.Couverte = false;
  // No place tried: no cause read, the swatch of the subject's colour, an uncovered class grey.
  EXPECT_FALSE(dessin(1).Rouge);
  EXPECT_TRUE(dessin(1).AvecPastille);
  EXPECT_EQ(dessin(1).CouleurPastille, 0x70u);
  EXPECT_FALSE(dessin(2).NombreADroite.has_value());
  EXPECT_TRUE(dessin(4).Gris);
  Etat.SourceDiagnostic = true;
  EXPECT_FALSE(dessin(1).Rouge);  // 20 is not among the subject's red causes
  env.Cours = TypeDiagnostics::De({14});
  EXPECT_TRUE(dessin(1).Rouge);
  env.Cours = TypeDiagnostics::De({28});
  EXPECT_TRUE(dessin(1).Rouge);
  EXPECT_TRUE(dessin(2).Rouge);
  EXPECT_FALSE(dessin(2).VerrouEtCauses);
  ASSERT_TRUE(dessin(2).NombreADroite.has_value());
  EXPECT_EQ(*dessin(2).NombreADroite, 2u);
  // Red wins over grey.
  EXPECT_TRUE(dessin(4).Rouge);
  EXPECT_FALSE(dessin(4).Gris);
  Etat.GrilleZoomOuverte = true;
  EXPECT_TRUE(dessin(2).VerrouEtCauses);
  env.Ressource = TypeDiagnostics::De({DiagPicOccupation});
  EXPECT_FALSE(dessin(2).Rouge);
  EXPECT_TRUE(dessin(4).Gris);
  Config.AfficherCouleurMatiere = 0;
  EXPECT_FALSE(dessin(1).AvecPastille);
}

// Column 2 shows Nombre with several courses, or for a resource used more than once or
// taking several courses at once; the title shows the entries.
TEST_F(ListesFicheCoursModele, ColonneDesNombres) {
  Fiche.Cours.Inserer(3);
  CreerElementFicheCours(5, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(6, 0, 2, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(40, 0, 1, Fiche, ListeFicheSalles);
  Source.Simultanes[{4, 40}] = 2;
  EXPECT_EQ(TexteColonne2FicheCours(Source, Fiche, 2, 2), "");
  EXPECT_EQ(TexteColonne2FicheCours(Source, Fiche, 2, 3), "2");
  EXPECT_EQ(TexteColonne2FicheCours(Source, Fiche, 6, 2), "1");
  EXPECT_EQ(TexteColonne2FicheCours(Source, Fiche, 2, 1), "");
  Fiche.Cours.Inserer(4);
  EXPECT_EQ(TexteColonne2FicheCours(Source, Fiche, 2, 2), "1");
  EXPECT_EQ(TitreColonne2FicheCours(Fiche, 2), "2");
  EXPECT_EQ(TitreColonne2FicheCours(Fiche, 3), "0");
}

// Only child courses: only the room list offers creation and removal; consultation allows
// neither; the subject list never shows the creation picture.
TEST_F(ListesFicheCoursModele, CreationEtSuppressionOffertes) {
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(CreationOfferteFicheCours(Etat, k), k >= 2) << k;
    EXPECT_TRUE(SuppressionPermiseFicheCours(Etat, k)) << k;
  }
  Etat.FilsSeulement = true;
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(CreationOfferteFicheCours(Etat, k), k == 6) << k;
    EXPECT_EQ(SuppressionPermiseFicheCours(Etat, k), k == 6) << k;
  }
  Etat.FilsSeulement = false;
  Etat.Modifiable = false;
  EXPECT_FALSE(CreationOfferteFicheCours(Etat, 6));
  EXPECT_TRUE(SuppressionPermiseFicheCours(Etat, 6));
  Etat.Modifiable = true;
  Etat.Consultation = true;
  EXPECT_FALSE(CreationOfferteFicheCours(Etat, 6));
  EXPECT_FALSE(SuppressionPermiseFicheCours(Etat, 6));
  EXPECT_EQ(CleTitreListeFicheCours(1), "FicRubriMatieres");
  EXPECT_EQ(CleTitreListeFicheCours(6), "FicRubriSalles");
  EXPECT_EQ(CleTitreListeFicheCours(7), "");
}

// A drop inside the window, a creation row, the subject list or an inactive removal remove
// nothing; the Delete key skips the drop test.
TEST_F(ListesFicheCoursModele, DecisionDeSuppression) {
  CreerElementFicheCours(7, 0, 1, Fiche, ListeFicheMatieres);
  CreerElementFicheCours(5, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(6, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(40, 0, 1, Fiche, ListeFicheSalles);
  const auto decision = [&](int liste, std::uint32_t ligne, bool glisser, bool dedans) {
    return SuppressionFicheCours(Fiche, Etat, liste, ligne, glisser, dedans);
  };
  EXPECT_EQ(decision(2, 3, true, false), (TSuppressionFiche{0, 6}));
  EXPECT_EQ(decision(6, 2, true, false), (TSuppressionFiche{4, 40}));
  EXPECT_FALSE(decision(2, 3, true, true));
  EXPECT_EQ(decision(2, 3, false, true), (TSuppressionFiche{0, 6}));
  EXPECT_FALSE(decision(2, 1, true, false));
  EXPECT_FALSE(decision(6, 1, false, false));
  EXPECT_FALSE(decision(1, 2, true, false));
  EXPECT_FALSE(decision(2, 4, true, false));
  Etat.SuppressionActive = false;
  EXPECT_FALSE(decision(2, 3, true, false));
}

// A group selects its classes and parts; a class its groups; the current resource follows.
TEST_F(ListesFicheCoursModele, LignesLiees) {
  CreerElementFicheCours(10, 0, 1, Fiche, ListeFicheGroupes);
  CreerElementFicheCours(20, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(21, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(30, 0, 1, Fiche, ListeFichePartiesDeClasse);
  for (TypeElementFicheCours& e : Fiche.Elements)
    if (e.Numero == 10) e.Liens = {CleLienFicheCours(2, 21), CleLienFicheCours(3, 30)};
  Lier(ListeFicheClasses, 21, {10});
  EXPECT_EQ(LignesLieesFicheCours(Fiche, 3, 2), (std::vector<TLigneListeFiche>{{4, 3}, {5, 2}}));
  EXPECT_EQ(LignesLieesFicheCours(Fiche, 4, 3), (std::vector<TLigneListeFiche>{{3, 2}}));
  EXPECT_TRUE(LignesLieesFicheCours(Fiche, 4, 2).empty());
  SelectionListeFicheCours(Fiche, Etat, 4, 3);
  EXPECT_EQ(Etat.ListeSelectionnee, 2);
  EXPECT_EQ(Etat.RessourceSelectionnee, 21u);
  SelectionListeFicheCours(Fiche, Etat, 3, 0);
  EXPECT_EQ(Etat.ListeSelectionnee, 1);
  EXPECT_EQ(Etat.RessourceSelectionnee, 0u);
  SelectionListeFicheCours(Fiche, Etat, 1, 2);  // the subjects change nothing
  EXPECT_EQ(Etat.ListeSelectionnee, 1);
}

// The refusal message, case by case.
TEST_F(ListesFicheCoursModele, MessageDeModificationImpossible) {
  TFaitsModificationFiche f;
  f.TypeGroupeTravail = 4;
  f.NombrePeriodes = 2;
  f.CalendrierDuCours = "Annuel";
  f.CalendriersPeriodeActive = {"S1", "S2"};
  EXPECT_FALSE(MessageModificationImpossibleFiche(TFaitsModificationFiche{}));
  const std::string t = TraduireOuCle("FicRubriCalendrierDuCours") + " : Annuel\n" +
                        TraduireOuCle("FicRubriCalendriersPeriodeActive") + " : S1, S2";
  EXPECT_EQ(MessageModificationImpossibleFiche(f), t);
  f.PlaceSansSeance = true;
  EXPECT_EQ(MessageModificationImpossibleFiche(f), TraduireOuCle("FicRubriUnCoursSansSceanceSurPeriode"));
  f.SemainesToutesCloturees = true;
  f.NombreCours = 2;
  EXPECT_EQ(MessageModificationImpossibleFiche(f), TraduireOuCle("FicRubriLesCoursSansSceanceSurPeriode"));
  f.SemainesVides = true;
  EXPECT_EQ(MessageModificationImpossibleFiche(f), TraduireOuCle("FicRubriEnsemblePeriodesCloturees"));
  f.PlusieursCalendriersAffiches = true;
  EXPECT_EQ(MessageModificationImpossibleFiche(f),
            TraduireOuCle("FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes"));
  f.NombrePeriodes = 1;
  EXPECT_FALSE(MessageModificationImpossibleFiche(f));
}

// The ghost's text and colours; the hints' keys, the later mark winning.
TEST_F(ListesFicheCoursModele, FantomeEtIndications) {
  CreerElementFicheCours(7, 3, 1, Fiche, ListeFicheMatieres);
  CreerElementFicheCours(5, 0, 1, Fiche, ListeFicheProfesseurs);
  EXPECT_EQ(TexteFantomeFicheCours(Source, Fiche, Config, 1, 2), "Mat7");
  EXPECT_EQ(TexteFantomeFicheCours(Source, Fiche, Config, 2, 2), "0:5 Jean");
  EXPECT_EQ(CouleursFantomeFicheCours(TZoneFantomeFiche::Liste, true), std::make_pair(0x800000u, 0xFFFFFFu));
  EXPECT_EQ(CouleursFantomeFicheCours(TZoneFantomeFiche::Grille, false), std::make_pair(0x8000u, 0xFFFFFFu));
  EXPECT_EQ(CouleursFantomeFicheCours(TZoneFantomeFiche::Ailleurs, true).first, 0x0000FFu);
  EXPECT_EQ(CouleursFantomeFicheCours(TZoneFantomeFiche::Ailleurs, false).first, 0x800000u);
  using D = TypeDiagnostics;
  EXPECT_EQ(CleIndicationFicheCours(2, D::De({DiagOccupe})), "FicRubriProfOccupeCours");
  EXPECT_EQ(CleIndicationFicheCours(2, D::De({DiagOccupe, DiagOccupeVerrouilleDure})),
            "FicRubriProfOccupeCoursVerrouRouge");
  EXPECT_EQ(CleIndicationFicheCours(3, D::De({DiagOccupeVerrouilleSouple})), "FicRubriGroupeOccupeCoursVerrouVert");
  EXPECT_EQ(CleIndicationFicheCours(5, D::De({DiagOccupe})), "FicRubriPartieOccupeCours");
  EXPECT_EQ(CleIndicationFicheCours(6, D::De({DiagOccupe})), "FicRubriSalleOccupeCours");
  EXPECT_EQ(CleIndicationFicheCours(6, D::De({DiagPicOccupation, DiagOccupeVerrouilleSouple})),
            "FicRubriSallePicOccupeCoursVerrouVert");
  EXPECT_EQ(CleIndicationFicheCours(2, D::De({14})), "");
  EXPECT_EQ(CleIndicationFicheCours(1, D::De({DiagOccupe})), "");
}

// A display's place: under the creation row and the rows shown above it, hidden above the
// top row or below the list; a right-aligned one at its cell's right edge.
TEST_F(ListesFicheCoursModele, PlaceDesDiagnostics) {
  const std::vector<int> hauteurs{15, 15, 15, 15, 15};
  const std::vector<int> largeurs{85, 75, 15};
  auto p = PlacerDiagnosticFicheCours(1, 0, 1, 100, hauteurs, largeurs, 1, true, 20, 15);
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(p.Gauche, 65);
  EXPECT_EQ(p.Haut, 16);
  EXPECT_EQ(p.Hauteur, 15);
  p = PlacerDiagnosticFicheCours(3, 1, 1, 100, hauteurs, largeurs, 1, false, 20, 15);
  EXPECT_EQ(p.Gauche, 86);
  EXPECT_EQ(p.Haut, 48);
  p = PlacerDiagnosticFicheCours(3, 1, 2, 100, hauteurs, largeurs, 1, false, 20, 15);
  EXPECT_EQ(p.Haut, 32);
  EXPECT_FALSE(PlacerDiagnosticFicheCours(1, 1, 2, 100, hauteurs, largeurs, 1, false, 20, 15).Visible);
  EXPECT_FALSE(PlacerDiagnosticFicheCours(4, 1, 1, 64, hauteurs, largeurs, 1, false, 20, 15).Visible);
  EXPECT_TRUE(PlacerDiagnosticFicheCours(3, 1, 1, 49, hauteurs, largeurs, 1, false, 20, 15).Visible);
  EXPECT_TRUE(DiagnosticACreerFicheCours(Etat, true, 0));
  EXPECT_FALSE(DiagnosticACreerFicheCours(Etat, true, 1));
  EXPECT_FALSE(DiagnosticACreerFicheCours(Etat, false, 0));
  Etat.SourceDiagnostic = true;
  EXPECT_TRUE(DiagnosticACreerFicheCours(Etat, false, 1));
}

}  // namespace
