// The drawing rules of the complex course view's lines: labels, colours, pictures, strips and
// drags, as tables of cases, and the father-list inputs read from a base built through orders.
#include "ui/coursedialogs/models/DessinVueCoursComplexe.h"

#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "netbase/NetQo.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"

namespace brevanor {
namespace {

using L = TListeVueCoursComplexe;

// Builds the plainest entry line: one resource, a count of 1, no group and no causes. The tests
// then set just the field whose effect they check.
TLigneVueCoursComplexe Ligne(L vue, std::uint8_t liste, std::uint32_t ressource = 1) {
  TLigneVueCoursComplexe l;
  l.Vue = vue;
  l.Genre = TGenreLigneVue::Entree;
  l.Liste = liste;
  l.Ressource = ressource;
  l.Nombre = 1;
  return l;
}
// A session line with the causes of the card's own fortnight A (covered alone).
TLigneVueCoursComplexe AvecCauses(TLigneVueCoursComplexe l, TypeDiagnostics a) {
  l.AvecCauses = true;
  // The card's fortnight is left at its default, so index 0 is the one that the drawing reads as
  // the card's own.
  l.QuinzaineCouverte[0] = true;
  l.Causes[0] = a;
  return l;
}

// Each case puts its causes on a session line and checks two results together, the red text and
// the lock picture on the right. The resource lists turn red on an occupation, while the subject
// list ignores occupations and has its own causes.
TEST(DessinVueCoursComplexe, SessionResourceBusyAtThePlace) {
  struct Cas {
    const char* nom;
    std::uint8_t liste;
    TypeDiagnostics causes;
    bool rouge;
    const char* image;
  };
  // With both locks present the hard one gives the picture, whatever the order in which the causes
  // are listed. A priority course alone gives neither red nor a picture.
  const Cas cas[] = {
      {"free", ListeFicheSalles, {}, false, ""},
      {"occupied", ListeFicheSalles, TypeDiagnostics::De({DiagOccupe}), true, ""},
      {"soft-locked", ListeFicheClasses, TypeDiagnostics::De({DiagOccupeVerrouilleSouple}), true, "VerrouVertPetit"},
      {"hard-locked", ListeFicheProfesseurs, TypeDiagnostics::De({DiagOccupeVerrouilleDure}), true, "VerrouRougePetit"},
      {"both locks", ListeFicheGroupes, TypeDiagnostics::De({DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure}),
       true, "VerrouRougePetit"},
      {"priority course is not drawn", ListeFicheSalles, TypeDiagnostics::De({DiagOccupeCoursPrioritaire}), false, ""},
      // The subject is red on its own causes only.
      {"subject occupied", ListeFicheMatieres, TypeDiagnostics::De({DiagOccupeVerrouilleDure}), false, ""},
      {"subject succession", ListeFicheMatieres, TypeDiagnostics::De({DiagSuccessionMatiere}), true, ""},
      {"subject break", ListeFicheMatieres, TypeDiagnostics::De({DiagRecreation}), false, ""},
      {"subject hours", ListeFicheMatieres, TypeDiagnostics::De({28}), true, ""},
      {"subject 29", ListeFicheMatieres, TypeDiagnostics::De({29}), false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TDessinLigneVue d = DessinLigneVue(AvecCauses(Ligne(L::Seance, c.liste), c.causes), 0, false, false);
    EXPECT_EQ(d.Rouge, c.rouge);
    EXPECT_EQ(d.ImageDroite, c.image);
  }
  // Without a current card the causes are not read.
  TLigneVueCoursComplexe sans = AvecCauses(Ligne(L::Seance, ListeFicheSalles), TypeDiagnostics::De({DiagOccupe}));
  // The causes stay filled in and only the switch is turned off, which shows that the switch
  // decides and not the content.
  sans.AvecCauses = false;
  EXPECT_FALSE(DessinLigneVue(sans, 0, false, false).Rouge);
  // The own fortnight is the card's: B here.
  TLigneVueCoursComplexe b = Ligne(L::Seance, ListeFicheSalles);
  b.AvecCauses = true;
  // A hard lock in fortnight A must not colour a card that belongs to B. The lock appears once the
  // same cause is set at index 1.
  b.QuinzaineCarte = 1;
  b.Causes[0] = TypeDiagnostics::De({DiagOccupeVerrouilleDure});
  EXPECT_FALSE(DessinLigneVue(b, 0, false, false).Rouge);
  b.Causes[1] = TypeDiagnostics::De({DiagOccupeVerrouilleDure});
  EXPECT_EQ(DessinLigneVue(b, 0, false, false).ImageDroite, "VerrouRougePetit");
}

// The expected values follow from three rules. Teachers are grey in both lists, the subject in the
// father's list, and classes or parts when they come through a group. Everything but class parts
// is bold. The count is grey for subjects and teachers.
TEST(DessinVueCoursComplexe, GreyBoldAndMarkersByListAndKind) {
  struct Cas {
    const char* nom;
    L vue;
    std::uint8_t liste;
    bool viaGroupe, gris, gras, nombreGris;
  };
  const Cas cas[] = {
      {"father subject", L::Pere, ListeFicheMatieres, false, true, true, true},
      {"father teacher", L::Pere, ListeFicheProfesseurs, false, true, true, true},
      {"father class", L::Pere, ListeFicheClasses, false, false, true, false},
      {"father class via group", L::Pere, ListeFicheClasses, true, true, true, false},
      {"father part", L::Pere, ListeFichePartiesDeClasse, false, false, false, false},
      {"session subject", L::Seance, ListeFicheMatieres, false, false, true, true},
      {"session teacher", L::Seance, ListeFicheProfesseurs, false, true, true, true},
      {"session part via group", L::Seance, ListeFichePartiesDeClasse, true, true, false, false},
      {"session room", L::Seance, ListeFicheSalles, false, false, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLigneVueCoursComplexe l = Ligne(c.vue, c.liste);
    // Any number but zero means that the resource comes through a group; 7 refers to no real
    // group.
    l.GroupeVia = c.viaGroupe ? 7 : 0;
    const TDessinLigneVue d = DessinLigneVue(l, 0, false, false);
    EXPECT_EQ(d.Gris, c.gris);
    EXPECT_EQ(d.Gras, c.gras);
    EXPECT_EQ(d.NombreGris, c.nombreGris);
    // The partition mark belongs to the class parts of the father's list. The same part on a
    // session line has none.
    EXPECT_EQ(d.MarquePartie, c.vue == L::Pere && c.liste == ListeFichePartiesDeClasse);
  }
  TLigneVueCoursComplexe partie = Ligne(L::Pere, ListeFichePartiesDeClasse);
  // The second argument is the partition's colour. CouleurPartitionMarquee turns the mark fuchsia,
  // and the ordinary colour on the next line gives lime.
  EXPECT_EQ(DessinLigneVue(partie, CouleurPartitionMarquee, false, false).CouleurMarque, CouleurFuchsia);
  EXPECT_EQ(DessinLigneVue(partie, 0xFFFF55u, false, false).CouleurMarque, CouleurLime);
  // An incomplete share shows on the father's resources only.
  TLigneVueCoursComplexe salle = Ligne(L::Pere, ListeFicheSalles);
  salle.RepartitionIncomplete = true;
  EXPECT_EQ(DessinLigneVue(salle, 0, false, false).ImageDroite, "PointDExclamation");
  // The incomplete flag is still set on this line; changing the list alone removes the exclamation
  // mark.
  salle.Vue = L::Seance;
  EXPECT_EQ(DessinLigneVue(salle, 0, false, false).ImageDroite, "");
  // Rooms show their count above 1 only; the subject its modality.
  salle.Nombre = 1;
  EXPECT_FALSE(DessinLigneVue(salle, 0, false, false).AfficherNombre);
  salle.Nombre = 2;
  EXPECT_TRUE(DessinLigneVue(salle, 0, false, false).AfficherNombre);
  TLigneVueCoursComplexe matiere = Ligne(L::Pere, ListeFicheMatieres);
  // Modalities 1 to 4 have a label. The loop goes on to 5 to check that a value past the last
  // label gives an empty text and does not read beyond the table.
  for (std::uint32_t m = 0; m <= 5; ++m) {
    matiere.Modalite = m;
    static constexpr std::string_view attendus[] = {"", "(S)", "(O)", "(F)", "(N)", ""};
    EXPECT_EQ(DessinLigneVue(matiere, 0, false, false).Modalite, attendus[m]) << m;
  }
}

TEST(DessinVueCoursComplexe, TitlesAndTheirAddPicture) {
  // Titles are checked for every list in both views. The add picture appears on the session side
  // from list 2 on, so subjects and teachers cannot be added from there, and no title can be
  // dragged.
  for (std::uint8_t liste = 0; liste < NombreListesFicheCours; ++liste) {
    TLigneVueCoursComplexe t;
    t.Genre = TGenreLigneVue::Titre;
    t.Liste = liste;
    t.Vue = L::Pere;
    EXPECT_FALSE(DessinLigneVue(t, 0, false, false).AjoutItem);
    t.Vue = L::Seance;
    EXPECT_EQ(DessinLigneVue(t, 0, false, false).AjoutItem, liste >= 2) << int(liste);
    EXPECT_FALSE(LigneVueGlissable(t));
  }
  EXPECT_EQ(CleTitreListeVue(0), "FicCrsCoMatieres");
  EXPECT_EQ(CleTitreListeVue(4), "FicCrsCoParties");
  EXPECT_EQ(CleTitreListeVue(5), "FicCrsCoSalles");
  // A number past the last title gives an empty key.
  EXPECT_EQ(CleTitreListeVue(6), "");
}

// A strip shows the gravest cause present: red before orange, orange before green. A wish beside a
// soft unavailability is therefore orange, and a hard unavailability beside a soft one is red.
TEST(DessinVueCoursComplexe, FortnightStrips) {
  struct Cas {
    TypeDiagnostics causes;
    TBandeVue ressource, matiere;
  };
  const Cas cas[] = {
      {{}, TBandeVue::Aucune, TBandeVue::Aucune},
      {TypeDiagnostics::De({DiagVoeuRessource}), TBandeVue::Verte, TBandeVue::Aucune},
      {TypeDiagnostics::De({DiagVoeuCours}), TBandeVue::Aucune, TBandeVue::Verte},
      {TypeDiagnostics::De({DiagIndisponibiliteSoupleSalle, DiagVoeuRessource}), TBandeVue::Orange,
       TBandeVue::Aucune},
      {TypeDiagnostics::De({DiagIndisponibiliteDureRessource, DiagIndisponibiliteSoupleClasse}), TBandeVue::Rouge,
       TBandeVue::Aucune},
      {TypeDiagnostics::De({DiagIndisponibiliteSoupleCours, DiagVoeuCours}), TBandeVue::Aucune, TBandeVue::Orange},
      {TypeDiagnostics::De({DiagChoixSemaineCours, DiagIndisponibiliteSoupleCours}), TBandeVue::Aucune,
       TBandeVue::Rouge},
      {TypeDiagnostics::De({DiagIndisponibiliteCours}), TBandeVue::Aucune, TBandeVue::Rouge},
  };
  // Both functions get the same causes but read different ones, those of the resource or those of
  // the course. In every row at most one of them gives a strip.
  for (const Cas& c : cas) {
    EXPECT_EQ(BandeRessource(c.causes), c.ressource) << c.causes.Bits;
    EXPECT_EQ(BandeMatiere(c.causes), c.matiere) << c.causes.Bits;
  }
  // Only the fortnights the card covers get a strip.
  TLigneVueCoursComplexe l = Ligne(L::Seance, ListeFicheSalles);
  l.AvecCauses = true;
  // Both fortnights get the same hard unavailability, so the difference between the two strips
  // below can come only from the coverage.
  l.Causes[0] = l.Causes[1] = TypeDiagnostics::De({DiagIndisponibiliteDureRessource});
  l.QuinzaineCouverte[1] = true;
  const TDessinLigneVue d = DessinLigneVue(l, 0, false, false);
  EXPECT_EQ(d.Bandes[0], TBandeVue::Aucune);
  EXPECT_EQ(d.Bandes[1], TBandeVue::Rouge);
}

// The pictures are compared as an ordered list, so their sequence and the number stored with each
// one count as much as their names.
TEST(DessinVueCoursComplexe, DiagnosticPictures) {
  using V = std::vector<TImageVue>;
  struct Cas {
    const char* nom;
    TypeDiagnostics causes;
    bool matiere, demiPension, sites;
    V attendu;
  };
  // Half-board and site causes give a picture only when the matching flag says they are managed,
  // hence the pairs of rows that differ by that flag alone. A break counts for the subject and is
  // ignored for a resource. On a subject, the succession set beside the break adds no picture.
  const Cas cas[] = {
      {"none", {}, false, true, true, {}},
      {"guaranteed then half-day", TypeDiagnostics::De({DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee}), false,
       false, false, V{{"DiagFicheCoursOrangeGaranti", 0}, {"DiagFicheCoursViolet", 8}}},
      {"hours", TypeDiagnostics::De({11}), false, false, false, V{{"DiagFicheCoursJaune", 0}}},
      {"shortened days", TypeDiagnostics::De({DiagJoursEcourtesGarantis}), false, false, false,
       V{{"DiagFicheCoursOrange", 0}}},
      {"succession", TypeDiagnostics::De({DiagSuccessionMatiere}), false, false, false,
       V{{"DiagFicheCoursBleuClairSucc", 0}}},
      {"half-board not managed", TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}), false, false, false, {}},
      {"half-board", TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}), false, true, false,
       V{{"DiagFicheCoursMarronDemiPension", 0}}},
      {"weights", TypeDiagnostics::De({36}), false, false, false, V{{"DiagFicheCoursVert", 0}}},
      {"sites not managed", TypeDiagnostics::De({38}), false, false, false, {}},
      {"sites", TypeDiagnostics::De({38}), false, false, true, V{{"DiagFicheCoursRose", 0}}},
      {"subject break", TypeDiagnostics::De({DiagRecreation, DiagSuccessionMatiere}), true, false, false,
       V{{"DiagFicheCoursMarron", 0}}},
      {"resource ignores break", TypeDiagnostics::De({DiagRecreation}), false, false, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(ImagesDiagnosticVue(c.causes, c.matiere, c.demiPension, c.sites), c.attendu);
  }
}

TEST(DessinVueCoursComplexe, DragsAndTheirColour) {
  // Draggable lines start at ListeFicheGroupes, in the father's list as in the session's.
  // Subjects, teachers and the other lists before it stay in place.
  for (std::uint8_t liste = 0; liste < NombreListesFicheCours; ++liste)
    for (L vue : {L::Pere, L::Seance})
      EXPECT_EQ(LigneVueGlissable(Ligne(vue, liste)), liste >= ListeFicheGroupes) << int(liste);
  EXPECT_FALSE(LigneVueGlissable(Ligne(L::Seance, ListeFicheSalles, 0)));  // an empty entry

  using S = TSourceGlisser;
  using C = TCibleDepot;
  using G = TCouleurGlisserVue;
  struct Cas {
    S source;
    C cible;
    bool seance, grille;
    G attendu;
  };
  // Blue is a drag over its own list or over the grid, green a drop that would reach a session,
  // and red a place that accepts nothing. Over the session list the same drag is green with a
  // session under it and red without one. Over the list of origin it stays blue even when a
  // session is given.
  const Cas cas[] = {
      {S::ListePere, C::ListeOrigine, false, false, G::Bleu},
      {S::ListePere, C::Ailleurs, false, true, G::Bleu},
      {S::ListePere, C::Carte, true, false, G::Vert},
      {S::ListeSeance, C::Carte, true, false, G::Vert},
      {S::ListePere, C::ListeSeances, true, false, G::Vert},
      {S::ListePere, C::ListeSeances, false, false, G::Rouge},
      {S::ListeSeance, C::ListeOrigine, true, false, G::Bleu},
      {S::ListePere, C::Ailleurs, false, false, G::Rouge},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouleurGlisserVue(c.source, c.cible, c.seance, c.grille), c.attendu)
        << int(c.source) << " " << int(c.cible);
  EXPECT_EQ(CouleurGlisserRGB(G::Vert), 0x008000u);
}

class DessinVueEcole : public ::testing::Test {
 protected:
  // The school is built under the name of the running test. A failed ASSERT here makes GoogleTest
  // skip the test body, so no test runs on a half-built base; TearDown is still called.
  void SetUp() override { ASSERT_TRUE(e.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << e.Erreur; }
  void TearDown() override { e.Liberer(); }
  TLigneVueCoursComplexe Pere(std::uint8_t liste, std::uint32_t ressource) {
    TLigneVueCoursComplexe l = Ligne(L::Pere, liste, ressource);
    // The group and the incomplete share are read from the base at this moment. The line returned
    // is a snapshot, so a test must call this again after each order to see its effect.
    CompleterLignePere(e.base, e.Pere, l);
    return l;
  }
  EcoleCoursComplexe e;
};

TEST_F(DessinVueEcole, FatherLinesReadFromTheBase) {
  // Rooms 0 and 2 are in a session, room 1 in none.
  EXPECT_FALSE(Pere(ListeFicheSalles, e.ecole.Salles[0]).RepartitionIncomplete);
  EXPECT_TRUE(Pere(ListeFicheSalles, e.ecole.Salles[1]).RepartitionIncomplete);
  // A room group (taking several courses at once) held twice by the father and once by the
  // sessions.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalle(e.base, "Labo", &r));
  // The creation leaves the new room as the current one. Its number is read from that position,
  // and the change of occurrences below acts on the current room too, so nothing may move the room
  // table in between.
  const std::uint32_t gs = TAccesSalles::Courante(e.base);
  ASSERT_TRUE(ModifierNombreDOccurencesSalle(e.base, 2, &r));
  ASSERT_TRUE(e.Ajouter(e.Pere, GenreSalle, {gs}));
  ASSERT_TRUE(e.Ajouter(e.Pere, GenreSalle, {gs}));
  ASSERT_TRUE(e.Ajouter(e.Seances[0], GenreSalle, {gs}));
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // This checks the starting point of the next cases: the same room added twice must give two
  // relations. If they were merged into one, the single session holding the room would already
  // complete the share.
  ASSERT_EQ(TRelationCoursRessource::RelationsDuCoursPourRessource(e.base, e.Pere, GenreSalle, gs, &annee).size(), 2u);
  // The father holds the room twice and the sessions once, so one of the two is still to be shared
  // out.
  TLigneVueCoursComplexe salle = Pere(ListeFicheSalles, gs);
  EXPECT_TRUE(salle.RepartitionIncomplete);
  EXPECT_EQ(DessinLigneVue(salle, 0, false, false).ImageDroite, "PointDExclamation");
  // The second session takes it too: the share is complete.
  ASSERT_TRUE(e.Ajouter(e.Seances[1], GenreSalle, {gs}));
  salle = Pere(ListeFicheSalles, gs);
  EXPECT_FALSE(salle.RepartitionIncomplete);
  EXPECT_EQ(DessinLigneVue(salle, 0, false, false).ImageDroite, "");

  // The class of the group takes part only through it: grey, the group's name in brackets.
  const TLigneVueCoursComplexe viaGroupe = Pere(ListeFicheClasses, e.ClasseGroupe);
  EXPECT_EQ(viaGroupe.GroupeVia, e.Groupe);
  EXPECT_TRUE(DessinLigneVue(viaGroupe, 0, false, false).Gris);
  const std::string libelle = LibelleLigneVue(e.base, viaGroupe, nullptr, 0, false);
  const std::string suffixe = " [" + TAccesGroupes::GetNom(e.base, e.Groupe) + "]";
  // Without this guard a label shorter than the suffix would make the unsigned subtraction wrap
  // round, and substr would throw instead of reporting a plain failure.
  ASSERT_GT(libelle.size(), suffixe.size());
  EXPECT_EQ(libelle.substr(libelle.size() - suffixe.size()), suffixe);
  // The direct class: no group, no brackets, not grey.
  const TLigneVueCoursComplexe directe = Pere(ListeFicheClasses, e.Classe);
  EXPECT_EQ(directe.GroupeVia, 0u);
  EXPECT_EQ(LibelleLigneVue(e.base, directe, nullptr, 0, false).find(" ["), std::string::npos);
  EXPECT_FALSE(DessinLigneVue(directe, 0, false, false).Gris);
  // The dragged text: a class part named in the format 1 for the call only.
  TEtatLibelles& etat = EtatLibelles(e.contexte, e.base->GetNumero());
  // The format is set to 2 so that a switch to 1 during the call can be seen, and so that a
  // missing restore afterwards would be caught.
  etat.FormatPartie = 2;
  const TLigneVueCoursComplexe partie = Ligne(L::Seance, ListeFichePartiesDeClasse, e.G.at(0));
  const std::string glisse = LibelleGlisserVue(e.base, partie);
  EXPECT_EQ(etat.FormatPartie, 2);
  // The expected text is worked out with format 1 in force. The same call under format 2 must then
  // give another text; otherwise the first comparison would prove nothing about the format used.
  etat.FormatPartie = 1;
  EXPECT_EQ(glisse, TLibellesRessources(e.base).LibelleAffichageRessource(GenrePartieDeClasse, e.G.at(0), nullptr, {},
                                                                          false, 2, LargeurSansLimite));
  etat.FormatPartie = 2;
  EXPECT_NE(glisse, TLibellesRessources(e.base).LibelleAffichageRessource(GenrePartieDeClasse, e.G.at(0), nullptr, {},
                                                                          false, 2, LargeurSansLimite));
  EXPECT_EQ(LibelleGlisserVue(e.base, Ligne(L::Pere, ListeFicheMatieres, e.ecole.Matieres.at(0))),
            TMatiere::LibelleDe(e.base, e.ecole.Matieres.at(0)));
  // The subject: its label in the father list, its code (and label) in the session list.
  const std::uint32_t matiere = e.ecole.Matieres.at(0);
  EXPECT_EQ(LibelleLigneVue(e.base, Ligne(L::Pere, ListeFicheMatieres, matiere), nullptr, 0, false),
            TMatiere::LibelleDe(e.base, matiere));
  // The last argument is true here, and the session line then puts the code before the label.
  EXPECT_EQ(LibelleLigneVue(e.base, Ligne(L::Seance, ListeFicheMatieres, matiere), nullptr, 0, true),
            TMatiere::GetCode(e.base, matiere) + " - " + TMatiere::LibelleDe(e.base, matiere));
}

}  // namespace
TEST_F(DessinVueEcole, LeChevronDesSallesTropPetitesPourLaSeance) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The first session takes the direct class (30 students) into its room.
  const std::uint32_t options = ORC_SansComposantes;
  const std::uint32_t seance[] = {e.Seances[0]};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*e.edt, seance, GenreClasse, {}, {e.Classe}, annee,
                                                                       static_cast<std::uint8_t>(options))));
  // The number of students is changed on the current class, so the table must be moved to the
  // right class first.
  ASSERT_TRUE(TAccesClasses::Table(e.base)->AllerA(e.Classe));
  ASSERT_TRUE(ModifierEffectifClasseCourante(TAccesClasses::Table(e.base), 30));
  const std::uint32_t salle = e.ecole.Salles[0];
  // The whole record is read, its capacity changed and the record written back, which keeps the
  // other fields. An ASSERT that fails in here leaves the lambda alone, not the test.
  auto capacite = [&](std::uint32_t c) {
    TypeSalle s;
    ASSERT_TRUE(TAccesSalles::LireArticle(e.base, salle, s));
    s.Capacite = c;
    ASSERT_TRUE(TypeQo::Modifier(TAccesSalles::Table(e.base)->Curseur(), salle, &s));
  };
  // Unlimited (no capacity given), then large enough: no chevron.
  EXPECT_FALSE(SallesInsuffisantesSeance(e.base, e.Seances[0], annee));
  capacite(40);
  // 40 places are enough for the 30 students.
  EXPECT_FALSE(SallesInsuffisantesSeance(e.base, e.Seances[0], annee));
  // Too small: the chevron, for that session only; the course table keeps its position.
  capacite(24);
  // The course table is placed on the father, a course other than the one queried, so that a query
  // which moved the table without putting it back would be noticed two lines below.
  ASSERT_TRUE(TCours::Table(e.base)->AllerA(e.Pere));
  EXPECT_TRUE(SallesInsuffisantesSeance(e.base, e.Seances[0], annee));
  EXPECT_EQ(TCours::Courant(e.base), e.Pere);
  // The second session did not receive the class of 30 students, so the reduced room raises
  // nothing for it.
  EXPECT_FALSE(SallesInsuffisantesSeance(e.base, e.Seances[1], annee));
  // Session number 0 stands for no session and gives no chevron.
  EXPECT_FALSE(SallesInsuffisantesSeance(e.base, 0, annee));
}

}  // namespace brevanor
