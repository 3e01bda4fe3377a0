// The meeting rows (admission, filling by genre, sorting, bounded values) and the meeting
// card's contents over a product base.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/timetable/Contraintes.h"

namespace brevanor::test {
namespace {

// The helpers change the base through the same orders as the program and free the report each
// order may fill. They check with EXPECT, so a failed order is reported but the test goes on;
// later failures in the same test may only be its consequence.
class LignesRencontresTest : public EssaiRencontres {
 protected:
  void Attacher(std::uint32_t rencontre, std::uint32_t responsable) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, rencontre, responsable, 0, &r, 0));
    delete r;
  }
  void Modifier(std::uint32_t rencontre, const char* champ, std::int64_t valeur) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, rencontre, champ, valeur, &r, 0)) << champ;
    delete r;
  }
  // The nonzero result is the sign that the student has a guardians' record. Tests attach
  // Responsable1 or Responsable2 from it, so the guardian options are checked against the
  // student's real guardians.
  TypeResponsablesEleve Responsables(std::uint32_t eleve) {
    TypeResponsablesEleve re;
    EXPECT_NE(TResponsablesEleve::PourEleve(Base, eleve, &re), 0u);
    return re;
  }
  // Filling comes before sorting, and both get the same genre because the wish columns are read
  // differently in the teachers' genre. An empty column name serves the tests that look only at
  // which rows are admitted.
  std::vector<std::uint32_t> Remplir(std::uint32_t session, const TSourceLignesRencontres& source,
                                     std::string_view colonne = {}) {
    TLignesRencontres l;
    l.Remplir(Base, session, source);
    l.Trier(Base, colonne, source.Genre);
    return l.RencontresTriees();
  }
};

// A wish of 3 is a refusal. In mode 0 it counts only for the side whose exclusion is asked, and a
// meeting both required and extracted passes all the same. Mode 1 asks only that the meeting be
// required, mode 4 that it be both: required but not extracted passes in mode 1 and fails in mode
// 4.
TEST(AdmissionRencontre, TheWishesModeAndTheRequiredExtractedMeetings) {
  struct Cas {
    std::uint8_t Mode;
    bool ExclureProf, ExclureEleve;
    std::uint8_t VoeuProf, VoeuEleve, Indispensable, Extraite;
    bool Admise;
  };
  const Cas cas[] = {
      {0, false, false, 3, 3, 0, 0, true},  // no exclusion asked
      {0, true, false, 3, 1, 0, 1, false},  // the teacher's no-meeting excluded
      {0, false, true, 1, 3, 1, 0, false},  // the family's, required but not extracted
      {0, true, true, 3, 3, 1, 1, true},    // refused by the wishes, still required and extracted
      {1, false, false, 1, 1, 0, 1, false},
      {1, false, false, 1, 1, 1, 0, true},
      {4, false, false, 1, 1, 1, 0, false},
      {4, false, false, 3, 3, 1, 1, true},
  };
  for (const Cas& c : cas) {
    TypeRencontre r;
    r.VoeuProfesseur = c.VoeuProf, r.VoeuEleve = c.VoeuEleve, r.EstIndispensable = c.Indispensable,
    r.Extraite = c.Extraite;
    // The filter takes its two exclusions first and the mode last, while the case table starts
    // with the mode; keep the order in mind when adding a case.
    EXPECT_EQ(RencontreAdmise(r, {c.ExclureProf, c.ExclureEleve, c.Mode}), c.Admise)
        << int(c.Mode) << c.ExclureProf << c.ExclureEleve << int(c.VoeuProf) << int(c.VoeuEleve);
  }
}

// A place is kept only when the meeting lasts 3 to 30 minutes and lies wholly in the session. The
// session ends at 1020 + 120 = 1140, so 10 minutes from 1135 end at 1145 and lose their place: it
// becomes 1440 and the state 4, even if the state read was 1.
TEST(AdmissionRencontre, ValuesReadOutOfRangeAreShownNotPlacedOrUnknown) {
  struct Cas {
    std::uint32_t Place, Duree;
    std::uint8_t Etat, Voeu;
    std::uint32_t PlaceVue;
    std::uint8_t EtatVu, VoeuVu;
  };
  // A session from 17h00 for two hours.
  const Cas cas[] = {
      {1030, 10, 3, 2, 1030, 3, 2},
      {1500, 10, 3, 2, 1440, 4, 2},   // past the day
      {1030, 2, 3, 2, 1440, 4, 2},    // too short
      {1030, 31, 1, 2, 1440, 4, 2},   // too long
      {1135, 10, 3, 2, 1440, 4, 2},   // ends past the session
      {1000, 10, 3, 2, 1440, 4, 2},   // before the session
      {1030, 10, 9, 7, 1030, 255, 255},
  };
  // An unknown state or wish does not cost the meeting its place: with state 9 and wish 7, place
  // 1030 stays and both values become 255.
  for (const Cas& c : cas) {
    TypeRencontre r;
    r.Place = c.Place, r.Duree = c.Duree, r.Etat = c.Etat, r.VoeuEleve = r.VoeuProfesseur = c.Voeu;
    const TypeRencontre b = RencontreBornee(r, 1020, 120);
    EXPECT_EQ(b.Place, c.PlaceVue) << c.Place << " " << c.Duree;
    EXPECT_EQ(b.Etat, c.EtatVu) << c.Place << " " << c.Duree;
    EXPECT_EQ(b.VoeuEleve, c.VoeuVu);
    EXPECT_EQ(b.VoeuProfesseur, c.VoeuVu);
  }
}

TEST_F(LignesRencontresTest, TheRowsFollowTheGenreItsSelectionTheGuardianOptionAndTheClassFilter) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  const std::uint32_t e0 = Ecole.Eleves[0], e2 = Ecole.Eleves[2];  // of the first and second classes
  const TypeResponsablesEleve g = Responsables(e0);
  // Meetings a and b share a student but not a teacher, a and c a teacher but not a class, so each
  // filter below separates a different pair.
  const std::uint32_t a = Rencontre(s, e0, p0), b = Rencontre(s, e0, p1), c = Rencontre(s, e2, p0);
  // The two meetings of the same student get one guardian each, which lets the guardian option
  // tell them apart.
  Attacher(a, g.Responsable1);
  Attacher(b, g.Responsable2);
  Rencontre(Session("Mars"), e0, p0);  // another session's meeting is never listed

  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(Remplir(0, {}), V{}) << "no session, no row";
  EXPECT_EQ(Remplir(s, {GenreRencontres, {}, 3, 0, 0}).size(), 3u);
  const std::uint32_t classe0 = ArticleRencontre(a).PointeurClasse;
  // The class filter proves something only if the two students are in different classes, so the
  // test stops here when they are not.
  ASSERT_NE(classe0, ArticleRencontre(c).PointeurClasse);
  EXPECT_EQ(Remplir(s, {GenreRencontres, {}, 3, classe0, 0}), (V{a, b}));
  // These calls ask for no sort column, so the rows are compared as sets. The parameter is a copy,
  // which may be sorted and returned.
  auto tries = [](V v) { return std::ranges::sort(v), v; };
  EXPECT_EQ(tries(Remplir(s, {GenreProfesseursRencontre, {p0}, 3, 0, 0})), tries({a, c}));
  EXPECT_EQ(Remplir(s, {GenreProfesseursRencontre, {p0}, 3, classe0, 0}), (V{a}));
  EXPECT_EQ(tries(Remplir(s, {GenreElevesRencontre, {e0}, 3, 0, 0})), tries({a, b}));
  // The third field picks meetings by guardian in the students' genre: 1 keeps those of the first
  // guardian, 2 those of the second, and 3 both.
  EXPECT_EQ(Remplir(s, {GenreElevesRencontre, {e0}, 1, 0, 0}), (V{a}));
  EXPECT_EQ(Remplir(s, {GenreElevesRencontre, {e0}, 2, 0, 0}), (V{b}));
  EXPECT_EQ(Remplir(s, {GenreResponsablesRencontre, {g.Responsable2}, 3, 0, 0}), (V{b}));
  EXPECT_EQ(Remplir(s, {10, {p0}, 3, 0, 0}), V{}) << "another genre adds nothing";

  // A row holds the names cut to their widths and the computed priority.
  TLignesRencontres l;
  l.Remplir(Base, s, {GenreRencontres, {}, 3, 0, 0});
  const TypeLigneRencontre& r = l.Ligne(static_cast<std::size_t>(l.Position(a)));
  EXPECT_EQ(r.NomEleve, "E1-1") << "name and first name, trimmed";
  EXPECT_EQ(r.Responsable1, g.Responsable1);
  EXPECT_EQ(r.Responsable2, 0u);
  // The priority is worked out from the two wishes of the row, so it must be computed again
  // whenever either wish changes.
  EXPECT_EQ(r.Priorite, TRencontre::ClassePrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve));
  EXPECT_EQ(r.Place, static_cast<std::int32_t>(PlaceRencontreAucune));
}

TEST_F(LignesRencontresTest, SortingPutsUnplacedLastGuardianlessFirstAndReadsTheTeachersWishInTheirGenre) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  // The three meetings are made out of order, with the unplaced one first and the later one before
  // the earlier, so the order of creation cannot pass for a sort.
  const std::uint32_t nonPlacee = Rencontre(s, Ecole.Eleves[0], p);
  const std::uint32_t tard = Rencontre(s, Ecole.Eleves[1], p, 1100);
  const std::uint32_t tot = Rencontre(s, Ecole.Eleves[2], p, 1030);
  Attacher(nonPlacee, Responsables(Ecole.Eleves[0]).Responsable1);
  Attacher(tot, Responsables(Ecole.Eleves[2]).Responsable2);
  using V = std::vector<std::uint32_t>;
  const TSourceLignesRencontres rencontres{GenreRencontres, {}, 3, 0, 0};
  // An unplaced meeting goes after 1030 and 1100 although it was created first. In the guardian
  // column the order is the other way: tard, the only meeting without a guardian, comes first.
  EXPECT_EQ(Remplir(s, rencontres, "ColDebutRencontre"), (V{tot, tard, nonPlacee}));
  EXPECT_EQ(Remplir(s, rencontres, "ColResponsable").front(), tard);

  // The family wishes it, the teacher does not want it: the wish columns read the teacher in
  // the teachers' genre only.
  Modifier(tard, "VoeuEleve", VoeuIndispensable);
  Modifier(tard, "VoeuProfesseur", VoeuFacultatif);
  Modifier(tot, "VoeuEleve", VoeuFacultatif);
  Modifier(tot, "VoeuProfesseur", VoeuIndispensable);
  Modifier(nonPlacee, "VoeuEleve", VoeuSouhaite);
  Modifier(nonPlacee, "VoeuProfesseur", VoeuSouhaite);
  EXPECT_EQ(Remplir(s, rencontres, "ColVoeuIndispensable").front(), tard);
  // Same column as the line above, but in the teachers' genre it reads the teacher's wish, which
  // is indispensable for tot. The optional column then puts tard first, for the same reason.
  EXPECT_EQ(Remplir(s, {GenreProfesseursRencontre, {p}, 3, 0, 0}, "ColVoeuIndispensable").front(), tot);
  EXPECT_EQ(Remplir(s, {GenreProfesseursRencontre, {p}, 3, 0, 0}, "ColVoeuFacultatif").front(), tard);
}

// The card keeps a count per element and a running duration, so adding and removing must mirror
// each other. Two meetings of 30 minutes with one teacher give a teacher counted twice, two
// students and a total of 60.
TEST_F(LignesRencontresTest, TheCardCountsEachElementOnceAndFollowsRemovals) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1030, 30), b = Rencontre(s, Ecole.Eleves[1], p);
  // The second meeting gets the same 30 minutes as the first but no place, so the totals can be
  // checked with a placed and an unplaced meeting together.
  Modifier(b, "Duree", 30);
  const std::uint32_t g = Responsables(Ecole.Eleves[0]).Responsable1;
  Attacher(a, g);
  TContenuFicheRencontre c;
  c.Reinitialiser(Base, s);
  EXPECT_EQ(c.DureeSession, 120);
  EXPECT_EQ(EnTeteFicheRencontre(Base, c).Titre, "");
  ASSERT_TRUE(c.Ajouter(Base, a));
  EXPECT_FALSE(c.Ajouter(Base, a)) << "a meeting added twice counts once";
  ASSERT_TRUE(c.Ajouter(Base, b));
  EXPECT_EQ(c.Elements(SectionProfesseursRencontre), std::vector<std::uint32_t>{p});
  EXPECT_EQ(c.Nombre(SectionProfesseursRencontre, p), 2u);
  EXPECT_EQ(c.Elements(SectionElevesRencontre).size(), 2u);
  EXPECT_EQ(c.Elements(SectionResponsablesRencontre), std::vector<std::uint32_t>{g});
  // A section's raw list begins with a title entry whose element is 0, which Elements leaves out.
  // Code that walks Section directly has to skip it.
  EXPECT_EQ(c.Section(SectionMatieresRencontre).front().Element, 0u) << "each section starts with its header";
  const TEnTeteFicheRencontre deux = EnTeteFicheRencontre(Base, c);
  EXPECT_EQ(deux.Titre, "2 " + TraduireOuCle("FicRubriqueRencontreRencontres"));
  EXPECT_EQ(deux.Duree, TraduireOuCle("FicRubriDureeCumulee") + " : " + TexteMinutes(60));

  // One meeting placed shows its day and start; the guardian leaves with its meeting.
  ASSERT_TRUE(c.Retirer(b));
  // Removing a meeting that is no longer on the card is refused and must not lower any count: the
  // teacher stays at 1, not 0.
  EXPECT_FALSE(c.Retirer(b));
  EXPECT_EQ(c.Nombre(SectionProfesseursRencontre, p), 1u);
  const TEnTeteFicheRencontre une = EnTeteFicheRencontre(Base, c);
  EXPECT_EQ(une.Titre, "1 " + TraduireOuCle("FicRubriqueRencontreRencontre"));
  // The place is looked for inside the text rather than compared with the whole of it, because the
  // day shown in front belongs to the session.
  EXPECT_NE(une.Duree.find(" - " + TexteMinutes(1030)), std::string::npos) << une.Duree;
  EXPECT_STREQ(une.Image, "EtatPlace");
  ASSERT_TRUE(c.Retirer(a));
  EXPECT_TRUE(c.Elements(SectionResponsablesRencontre).empty());
  // The counts and the total duration must come back to zero with the last meeting, or the next
  // one added would start from a wrong sum.
  EXPECT_EQ(c.DureeTotale, 0);

  // One unplaced meeting: no day, its state's picture.
  c.Ajouter(Base, b);
  const TEnTeteFicheRencontre seule = EnTeteFicheRencontre(Base, c);
  EXPECT_EQ(seule.Duree, "30 mn");
  EXPECT_STREQ(seule.Image, "EtatNonPlace");
  // The text changes form at one hour: 59 is written in minutes, while 60 and the cumulated total
  // go through TexteMinutes.
  EXPECT_EQ(TexteDureeFicheRencontre(59), "59 mn");
  EXPECT_EQ(TexteDureeFicheRencontre(60), TexteMinutes(60));

  // A planning keeps only the placed meetings; a grid only those of the resources it shows.
  c.Ajouter(Base, a);
  // Kind 2 is the planning: b has no place and is dropped, a stays. Kind 3 below then looks at the
  // resources given, and a goes too because its teacher is not the one listed.
  c.Restreindre(Base, 2, {}, {});
  EXPECT_EQ(c.Rencontres(), std::vector<std::uint32_t>{a});
  c.Restreindre(Base, 3, {Ecole.Professeurs[1]}, {});
  EXPECT_TRUE(c.Rencontres().empty());
}

// The card's list rows: the title with the number of items, the elements with a count drawn
// only for several meetings or an element involved more than once; the chosen item kept only
// for a teacher or a guardian still involved.
TEST_F(LignesRencontresTest, TheCardsListRowsAndTheChosenItemKeptOnlyForTeachersAndGuardians) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1030, 30), b = Rencontre(s, Ecole.Eleves[1], p);
  const std::uint32_t g = Responsables(Ecole.Eleves[0]).Responsable1;
  Attacher(a, g);
  TContenuFicheRencontre c;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, a));
  std::vector<TLigneFicheRencontre> l = LignesFicheRencontre(Base, c, SectionProfesseursRencontre);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_TRUE(l[0].EnTete);
  EXPECT_EQ(l[0].Texte, TraduireOuCle("FicRubriqueRencontreProfesseurs"));
  EXPECT_EQ(l[0].Nombre, "1");
  EXPECT_EQ(l[1].Element, p);
  EXPECT_EQ(l[1].Texte, TexteElementFicheRencontre(Base, SectionProfesseursRencontre, p));
  // With a single meeting on the card a count of 1 would say nothing, so the cell is empty. The
  // title row keeps its number of elements in any case.
  EXPECT_EQ(l[1].Nombre, "") << "one meeting, involved once: no count";
  ASSERT_TRUE(c.Ajouter(Base, b));
  l = LignesFicheRencontre(Base, c, SectionElevesRencontre);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Nombre, "2");
  EXPECT_EQ(l[1].Element, Ecole.Eleves[0]) << "in the order meetings brought them";
  EXPECT_EQ(l[2].Nombre, "1") << "several meetings: every count drawn";
  EXPECT_EQ(LignesFicheRencontre(Base, c, SectionProfesseursRencontre)[1].Nombre, "2");
  // A section number equal to the number of sections is just past the last one and gives no row at
  // all, not even a title.
  EXPECT_TRUE(LignesFicheRencontre(Base, c, NombreSectionsFicheRencontre).empty());

  // The last two refusals cover a teacher with no meeting on the card and the element 0 of a title
  // row; the student is refused for his section, although he is involved.
  const struct {
    std::uint8_t Section;
    std::uint32_t Element;
    bool Garde;
  } cas[] = {{SectionProfesseursRencontre, p, true},
             {SectionResponsablesRencontre, g, true},
             {SectionElevesRencontre, Ecole.Eleves[0], false},
             {SectionProfesseursRencontre, Ecole.Professeurs[1], false},
             {SectionProfesseursRencontre, 0, false}};
  for (const auto& k : cas) {
    const TElementChoisiFicheRencontre garde = ElementChoisiGarde(c, {k.Section, k.Element});
    EXPECT_EQ(garde.Element, k.Garde ? k.Element : 0u) << int(k.Section) << " " << k.Element;
  }
  ASSERT_TRUE(c.Retirer(a));
  // The choice is checked against the card as it is now, so a guardian accepted a few lines above
  // is dropped once the only meeting bringing him has left.
  EXPECT_EQ(ElementChoisiGarde(c, {SectionResponsablesRencontre, g}).Element, 0u) << "its meeting left";

  // A student is followed by his class, and by nothing when he has none.
  EXPECT_EQ(TexteElementFicheRencontre(Base, SectionElevesRencontre, Ecole.Eleves[0]), "E1-1 (C1)");
  TResultatParCode* r = nullptr;
  // The student starts from a blank record and receives only a name, so he has neither first name
  // nor class; the text must then show neither a trailing space nor empty brackets.
  TypeEleve el = TEleve::Vierge(Base);
  EcrireTexteCourt(&el.Nom, LongueurNomEleve, "Seul");
  ASSERT_TRUE(TEleve::CreerSurModele(Base, el, &r, 0));
  delete r;
  // The new student's number is read from the table's cursor, which creation leaves on him.
  // Nothing that moves this cursor may come between the creation and this line.
  EXPECT_EQ(TexteElementFicheRencontre(Base, SectionElevesRencontre, TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur())),
            "Seul");
}

// The card's width is the wider of the duration label and the list columns (the text column at
// least 106); its minimum height what the lists need, overlapping by one pixel, with the header.
TEST(DimensionsFicheRencontre, TheWiderOfLabelAndColumnsAndTheListsOverlapping) {
  const TDimensionsFicheRencontre etroit = DimensionsFicheRencontre(3, 0, 40, 4, 1, {17, 17, 32, 17, 17}, 40, 8);
  EXPECT_EQ(etroit.LargeurTexte, 106);
  // A text of 40 is raised to 106, so the columns take 62 + 106 + 4 + 2 + 2 = 176 and the whole
  // card 6 + 176 + 10 = 192. The duration label is 0 here and plays no part.
  EXPECT_EQ(etroit.LargeurClient, 2 * 3 + (62 + 106 + 4 + 2 + 2) + 10);
  // Each list after the first shares a pixel with the one above, so the heights 17, 17, 32, 17, 17
  // count as 17 + 16 + 31 + 16 + 16 = 96. The card then needs 149 in all.
  EXPECT_EQ(etroit.HauteurMinimale, (17 + 16 + 31 + 16 + 16) + 1 + 40 + 8 + 4);
  const TDimensionsFicheRencontre large = DimensionsFicheRencontre(3, 400, 150, 4, 1, {17}, 40, 8);
  EXPECT_EQ(large.LargeurTexte, 150);
  // With a text of 150 the columns come to 220, less than the label's 400, so the label sets the
  // width.
  EXPECT_EQ(large.LargeurClient, 2 * 3 + 400 + 10) << "the duration label wider";
}

// The card keeps off its first meeting's block: unmoved when clear of it and of the desktop's
// left edge, else at the block's left, or 15 pixels in when that is too near the edge.
TEST(FicheRencontreHorsGrille, UnmovedWhenClearElseLeftOfTheBlockOrFifteenPixelsIn) {
  const struct {
    int Gauche, Bloc, Attendue;
    const char* Cas;
  } cas[] = {{600, 300, 600, "clear of the block"},
             {320, 300, 100, "over the block: to its left"},
             {5, 600, 400, "too near the desktop's edge: to the block's left"},
             {160, 150, 15, "no room left of the block"}};
  // The card runs from 100 to 300 in height and the block from 150 to 200, so only the horizontal
  // position decides. A card at 320 overlaps the block at 300 and goes to 300 - 200 = 100; with
  // the block at 150 that would be -50, hence 15.
  for (const auto& k : cas)  // a card 200 wide, a block 100 wide at the card's height
    EXPECT_EQ(GaucheFicheRencontreHorsGrille(k.Gauche, 100, k.Gauche + 200, 300, k.Bloc, 150, k.Bloc + 100, 200, 0),
              k.Attendue)
        << k.Cas;
  // Horizontally the two still overlap, but the block starts at 400, under the card's bottom at
  // 300, so the card does not move.
  EXPECT_EQ(GaucheFicheRencontreHorsGrille(320, 100, 520, 300, 300, 400, 400, 450, 0), 320) << "the block below";
}

// An empty mark means nothing is drawn. For teachers and guardians a busy cause reddens the text,
// a hard lock adds the padlock, and a hard unavailability colours only the count's background. The
// subject's own cause marks the subject alone, and students and rooms stay plain whatever the
// causes.
TEST(MarqueDiagnosticFicheRencontre, EachSectionReadsOnlyItsOwnCauses) {
  using M = TMarqueDiagnosticFicheRencontre;
  const M rouge{.TexteRouge = true};
  struct Cas {
    std::uint8_t Section;
    std::vector<std::uint32_t> Causes;
    M Attendue;
    const char* Nom;
  };
  const std::vector<Cas> cas{
      {SectionMatieresRencontre, {DiagIndisponibiliteCours}, {.TexteRouge = true, .FondNombre = true, .CouleurFondNombre = 0xCC6600}, "subject unavailable"},
      {SectionMatieresRencontre, {DiagOccupe, DiagIndisponibiliteDureRessource}, {}, "a subject is never busy"},
      {SectionProfesseursRencontre, {DiagOccupe}, rouge, "teacher busy"},
      {SectionResponsablesRencontre, {DiagOccupeVerrouilleSouple}, rouge, "guardian busy, soft lock"},
      {SectionProfesseursRencontre, {DiagOccupeVerrouilleDure}, {.TexteRouge = true, .Verrou = true}, "hard lock"},
      {SectionResponsablesRencontre, {DiagIndisponibiliteDureRessource}, {.FondNombre = true, .CouleurFondNombre = 0x0000FF}, "hard unavailability"},
      {SectionProfesseursRencontre, {DiagIndisponibiliteSoupleCours}, {.Interrencontre = true}, "inter-meeting marker"},
      {SectionProfesseursRencontre, {DiagIndisponibiliteCours}, {}, "a teacher ignores the subject's cause"},
      {SectionElevesRencontre, {DiagOccupe, DiagOccupeVerrouilleDure, DiagIndisponibiliteDureRessource}, {}, "students unmarked"},
      {SectionSallesRencontre, {DiagOccupe}, {}, "rooms unmarked"},
      {SectionProfesseursRencontre, {}, {}, "free place"},
  };
  for (const Cas& k : cas) EXPECT_EQ(MarqueDiagnosticFicheRencontre(k.Section, k.Causes), k.Attendue) << k.Nom;
}

TEST_F(LignesRencontresTest, ADeletedMeetingLeavesTheCard) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0]);
  // This is the card held by the base's own context, taken by reference: the deletion must reach
  // it with no call from the test. A local card like those above would not show whether the order
  // updates it.
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, a));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerRencontreNumero(Base, a, &r, 0));
  delete r;
  EXPECT_TRUE(c.Rencontres().empty());
  EXPECT_TRUE(c.Elements(SectionProfesseursRencontre).empty());
}

// The card's teachers, students and both guardians become the selections of their genres,
// except the genre shown; an empty card changes no selection.
TEST_F(LignesRencontresTest, TheSelectionGoesToTheTeachersStudentsAndGuardiansButTheCurrentGenre) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0], q = Ecole.Professeurs[1];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p), b = Rencontre(s, Ecole.Eleves[1], q);
  const TypeResponsablesEleve re = Responsables(Ecole.Eleves[0]);
  Attacher(a, re.Responsable1);
  Attacher(a, re.Responsable2);
  struct : TServicesRencontresEssai {
    std::uint8_t Courant = 0;
    std::map<std::uint8_t, std::vector<std::uint32_t>> Remplacees;
    std::uint8_t GenreAffichageCourant() override { return Courant; }
    void RemplacerSelectionGenre(std::uint8_t genre, const std::vector<std::uint32_t>& e) override { Remplacees[genre] = e; }
  } services;
  TContenuFicheRencontre c;
  c.Reinitialiser(Base, s);
  PropagerSelectionRencontres(c, services);
  EXPECT_TRUE(services.Remplacees.empty()) << "no meeting, no change";

  ASSERT_TRUE(c.Ajouter(Base, a) && c.Ajouter(Base, b));
  // The expected lists are sorted, as are the received ones, because the order in which elements
  // arrive is not part of the rule.
  std::vector<std::uint32_t> professeurs{p, q}, eleves{Ecole.Eleves[0], Ecole.Eleves[1]},
      responsables{re.Responsable1, re.Responsable2};
  std::ranges::sort(professeurs), std::ranges::sort(eleves), std::ranges::sort(responsables);
  const auto trie = [](std::vector<std::uint32_t> v) { return std::ranges::sort(v), v; };
  for (const std::uint8_t courant : {GenreRencontres, GenreProfesseursRencontre, GenreElevesRencontre,
                                     GenreResponsablesRencontre}) {
    SCOPED_TRACE(static_cast<int>(courant));
    services.Courant = courant;
    // Without this the selections recorded for the previous genre would remain, and the two checks
    // on absence and number would fail.
    services.Remplacees.clear();
    PropagerSelectionRencontres(c, services);
    EXPECT_EQ(services.Remplacees.count(courant), 0u) << "the genre shown keeps its selection";
    // The meetings' genre is not among the three that receive a selection, so all three change
    // when it is shown. When one of the three is shown, only the other two do. The count is
    // checked before the lookups below, since indexing a map adds a missing key.
    EXPECT_EQ(services.Remplacees.size(), courant == GenreRencontres ? 3u : 2u);
    if (courant != GenreProfesseursRencontre) EXPECT_EQ(trie(services.Remplacees[GenreProfesseursRencontre]), professeurs);
    if (courant != GenreElevesRencontre) EXPECT_EQ(trie(services.Remplacees[GenreElevesRencontre]), eleves);
    if (courant != GenreResponsablesRencontre)
      EXPECT_EQ(trie(services.Remplacees[GenreResponsablesRencontre]), responsables);
  }
}

// A grid's kind picks the genre whose selection its element becomes, only when that genre
// knows the element; the kind is kept either way.
TEST_F(LignesRencontresTest, AGridsElementBecomesTheOnlySelectionOfItsKindsGenre) {
  struct : TServicesRencontresEssai {
    std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> Remplacees;
    // Element 99 is the only one refused, so one case can show a known kind whose genre does not
    // know the element.
    bool ElementValideGenre(std::uint8_t, std::uint32_t element) override { return element != 99; }
    void RemplacerSelectionGenre(std::uint8_t genre, const std::vector<std::uint32_t>& e) override {
      Remplacees.emplace_back(genre, e);
    }
  } services;
  const struct {
    std::uint8_t Type;
    std::uint32_t Element;
    std::int32_t Genre;  // -1: no selection changed
  } cas[] = {{1, 7, 10}, {2, 7, GenreProfesseursRencontre}, {3, 7, GenreResponsablesRencontre},
             {4, 7, GenreRencontres}, {0, 7, -1}, {5, 7, -1}, {2, 99, -1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    services.Remplacees.clear();
    SelectionnerElementGrilleRencontre(Base, c.Type, c.Element, services);
    // The kind is checked before the branch, so it holds also for the kinds 0 and 5, which match
    // no genre, and for the refused element.
    EXPECT_EQ(ContexteRencontres(Base).TypeGrilleRencontreCourant, c.Type);
    if (c.Genre < 0) {
      EXPECT_TRUE(services.Remplacees.empty());
    } else {
      // Exactly one replacement is expected; the test stops here otherwise, because the next lines
      // read the first entry.
      ASSERT_EQ(services.Remplacees.size(), 1u);
      EXPECT_EQ(services.Remplacees[0].first, c.Genre);
      EXPECT_EQ(services.Remplacees[0].second, std::vector<std::uint32_t>{c.Element});
    }
  }
}

// A card item dropped on the grid: its list gives the grid kind, the element (a guardian
// standing for the card's first student of his without daily management), the genre selected
// and the tab switched to from the people's displays; subjects, rooms and titles drop nothing.
TEST(DepotFicheRencontre, TheItemsListGivesTheGridKindTheElementTheGenreAndTheTab) {
  constexpr std::uint8_t P = SectionProfesseursRencontre, E = SectionElevesRencontre, R = SectionResponsablesRencontre;
  // TypeAvant is the grid kind before the drop and GenreAffichage the genre shown. The tab is
  // empty when the display already suits the drop, such as kind 2 in the teachers' genre, or when
  // it is not one of the people's displays, such as the meetings' genre.
  const struct {
    std::uint8_t Section;
    bool Quotidienne;
    std::vector<std::uint32_t> ElevesDuResponsable;
    std::uint8_t TypeAvant, GenreAffichage;
    std::uint8_t Type;
    std::uint32_t Element;
    std::uint8_t Genre;
    std::string Onglet;
  } cas[] = {
      {P, true, {}, 3, GenreElevesRencontre, 2, 5, GenreProfesseursRencontre, "PROF"},
      {P, false, {}, 3, GenreResponsablesRencontre, 2, 5, GenreProfesseursRencontre, "PROF"},
      {P, true, {}, 2, GenreProfesseursRencontre, 2, 5, GenreProfesseursRencontre, ""},
      {P, true, {}, 3, GenreRencontres, 2, 5, GenreProfesseursRencontre, ""},
      {E, true, {}, 2, GenreProfesseursRencontre, 3, 5, GenreElevesRencontre, "ELEVE"},
      {E, true, {}, 3, GenreResponsablesRencontre, 3, 5, GenreElevesRencontre, "ELEVE"},
      {E, false, {}, 3, GenreElevesRencontre, 3, 5, GenreElevesRencontre, "PARELE"},
      {E, true, {}, 3, 0, 3, 5, GenreElevesRencontre, ""},
      {R, true, {8}, 3, GenreElevesRencontre, 3, 5, GenreResponsablesRencontre, "RESP"},
      {R, false, {9, 8}, 2, GenreProfesseursRencontre, 3, 8, GenreElevesRencontre, "PARELE"},
      {R, false, {4}, 2, GenreProfesseursRencontre, 3, 0, GenreElevesRencontre, "PARELE"},
      {R, false, {9}, 1, GenreRencontres, 3, 9, GenreElevesRencontre, ""},
  };
  // The order of the card decides for a guardian without daily management: his students 9 and 8
  // give 8, the first of the two on the card. A guardian whose only student is 4, absent from the
  // card, still gives a drop, but with element 0.
  const std::vector<std::uint32_t> elevesFiche{7, 8, 9};
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << int(c.Section) << " " << c.Quotidienne << " " << int(c.TypeAvant) << " "
                                      << int(c.GenreAffichage));
    // The item dropped is always 5. With daily management a guardian keeps this number and the
    // guardians' genre; without it he is replaced by a student, so the genre selected becomes the
    // students'.
    const auto d = DepotFicheRencontre(c.Section, 5, c.Quotidienne, elevesFiche, c.ElevesDuResponsable);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, (TDepotFicheRencontre{c.Section, c.Type, c.Element}));
    EXPECT_EQ(GenreSelectionDepotFicheRencontre(*d, c.Quotidienne), c.Genre);
    EXPECT_EQ(OngletDepotFicheRencontre(*d, c.TypeAvant, c.GenreAffichage, c.Quotidienne), c.Onglet);
  }
  EXPECT_FALSE(DepotFicheRencontre(SectionMatieresRencontre, 5, true, elevesFiche, {}));
  EXPECT_FALSE(DepotFicheRencontre(SectionSallesRencontre, 5, true, elevesFiche, {}));
  // The empty result covers a title row too, since its element is 0. This differs from the
  // guardian without a student on the card, where the drop exists and only its element is 0.
  EXPECT_FALSE(DepotFicheRencontre(P, 0, true, elevesFiche, {})) << "a title row";
}

}  // namespace
}  // namespace brevanor::test
