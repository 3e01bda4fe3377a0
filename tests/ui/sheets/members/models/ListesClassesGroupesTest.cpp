// The class and group lists' own rules without a widget: the columns their conditions choose,
// in their order; the half-hour gaps column of a base with one step per hour; the drag of a
// class towards the class parts window.
#include "ui/sheets/members/models/ListesClassesGroupes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ListeGroupes.h"

namespace brevanor::test {
namespace {

// Turns a column list into identifier strings, so that a failing test shows names rather than
// numbers. Each column carries a Numero, used as an index into ColonnesGroupes when groupes is
// true and into ColonnesClasses otherwise. The flag must match the list that produced the columns,
// or the numbers are looked up in the wrong table.
std::vector<std::string> Identifiants(const std::vector<TColonneListeMembre>& colonnes, bool groupes = false) {
  std::vector<std::string> r;
  for (const TColonneListeMembre& c : colonnes) r.push_back(groupes ? ColonnesGroupes[c.Numero] : ColonnesClasses[c.Numero]);
  return r;
}

bool Contient(const std::vector<std::string>& v, const char* id) { return std::find(v.begin(), v.end(), id) != v.end(); }

TEST(ListesClassesGroupes, ColonnesDesClassesSelonLeursConditions) {
  const std::vector<std::string> base = Identifiants(ColonnesListeClasses({}));
  // Without any condition: the single headcount, no level, no worked half-days, no establishment.
  ASSERT_EQ(base.size(), 24u);
  // The size is asserted above, so front(), back() and the fixed positions are not read from an
  // empty list.
  EXPECT_EQ(base.front(), "ColClasseNom");
  EXPECT_EQ(base[1], "ColClasseEff");
  EXPECT_EQ(base[2], "ColClasseFamille");
  EXPECT_EQ(base.back(), "ColClassePublicationImp");
  for (const char* id : {"ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseNiv", "ColClasseDJT", "ColClasseTravDemi",
                         "ColClasseEtablissement"})
    EXPECT_FALSE(Contient(base, id)) << id;

  // One condition set with the identifiers it must bring in and those it must leave out. An
  // identifier named in neither vector is not checked by the case.
  struct Cas {
    TConditionsColonnesClasses Conditions;
    std::vector<const char*> Presentes, Absentes;
  };
  TConditionsColonnesClasses vieScolaire, sansEleves, niveaux, djt, etablissements;
  // The split headcount needs both flags together: with VieScolaire alone, as in sansEleves below,
  // ColClasseEff stays and the two others are absent.
  vieScolaire.VieScolaire = vieScolaire.GestionEleves = true;
  sansEleves.VieScolaire = true;  // the base manages no student: the single headcount stays
  niveaux.GestionNiveauClasse = true;
  djt.DJTPourClasse = true;
  etablissements.PlusieursEtablissements = true;
  for (const Cas& c : {Cas{vieScolaire, {"ColClasseEffSaisi", "ColClasseEffCalcule"}, {"ColClasseEff"}},
                       Cas{sansEleves, {"ColClasseEff"}, {"ColClasseEffSaisi", "ColClasseEffCalcule"}},
                       Cas{niveaux, {"ColClasseNiv"}, {}}, Cas{djt, {"ColClasseDJT", "ColClasseTravDemi"}, {}},
                       Cas{etablissements, {"ColClasseEtablissement"}, {}}}) {
    const std::vector<std::string> ids = Identifiants(ColonnesListeClasses(c.Conditions));
    for (const char* id : c.Presentes) EXPECT_TRUE(Contient(ids, id)) << id;
    for (const char* id : c.Absentes) EXPECT_FALSE(Contient(ids, id)) << id;
  }
  // The two headcounts in school-life mode come right after the name, the level after them.
  TConditionsColonnesClasses tout = vieScolaire;
  tout.GestionNiveauClasse = true;
  const std::vector<std::string> ids = Identifiants(ColonnesListeClasses(tout));
  // Compared as one slice because the order matters here: ColClasseFamille, third in the base
  // list, becomes fifth once one headcount is replaced by two and the level is inserted.
  EXPECT_EQ((std::vector<std::string>(ids.begin(), ids.begin() + 5)),
            (std::vector<std::string>{"ColClasseNom", "ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseNiv",
                                      "ColClasseFamille"}));
}

TEST(ListesClassesGroupes, TitresDesColonnesDeClasses) {
  TConditionsColonnesClasses heure, djt;
  heure.PasDUneHeure = true;
  djt.DJTPourClasse = true;
  // Looks a column up by number, since its position shifts with the conditions. An absent column
  // gives "?", which makes the comparison fail with a visible value. This is why ColClasseDJT is
  // asked for with djt: the list has that column only under its condition.
  const auto titre = [](const TConditionsColonnesClasses& c, std::int32_t numero) {
    for (const TColonneListeMembre& col : ColonnesListeClasses(c))
      if (col.Numero == numero) return TexteTitreColonne(col);
    return std::string("?");
  };
  // The same column changes its wording with the step: a sequence text by default, an hour text
  // when PasDUneHeure is set.
  EXPECT_EQ(titre({}, ColClasseTrouDemiHeure), TraduireOuCle("FicListeClasseHintTrouDemiSeq"));
  EXPECT_EQ(titre(heure, ColClasseTrouDemiHeure), TraduireOuCle("FicListeClasseHintTrouDemiHeure"));
  EXPECT_EQ(titre(heure, ColClasseTrouNh), TraduireOuCle("FicListeClasseHintTrouNh"));
  // A title can be made of two translated texts joined by one space, so the expected value is
  // built the same way.
  EXPECT_EQ(titre({}, ColClasseHS), TraduireOuCle("FicListeClasseHintHS") + " " + TraduireOuCle("FicListeClasseHintHS2"));
  EXPECT_EQ(titre(djt, ColClasseDJT), " " + TraduireOuCle("FicRessoClasseHintDJT"));
  EXPECT_EQ(titre({}, ColClasseCritere1AvOptim), "Valeur du premier critère avant l'optimisation");
}

TEST(ListesClassesGroupes, ColonnesDesGroupesParLaVieScolaireSeule) {
  const std::vector<std::string> base = Identifiants(ColonnesListeGroupes({}), true);
  EXPECT_EQ(base, (std::vector<std::string>{"ColGroupeNom", "ColGroupeEff", "ColGroupeOcc", "ColGroupeCalendrier",
                                            "ColGroupePublicationImp"}));
  TConditionsColonnesClasses c;
  c.VieScolaire = true;  // the base's student setting is not looked at
  c.GestionNiveauClasse = true;
  c.ContratGroupes = true;
  // VieScolaire alone splits the headcount here, whereas the class list also needs GestionEleves.
  // The five base columns become eight: one headcount gives two, then the level and the contract
  // are added.
  EXPECT_EQ(Identifiants(ColonnesListeGroupes(c), true),
            (std::vector<std::string>{"ColGroupeNom", "ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeNiv",
                                      "ColGroupeOcc", "ColGroupeCalendrier", "ColGroupeContrat", "ColGroupePublicationImp"}));
}

TEST(ListesClassesGroupes, UnPasDUneHeureSansTrousDUneDemiHeure) {
  // With a step of one hour a sort on the half-hour gaps falls back to the name. Another criterion
  // such as ColClasseTOP passes through unchanged.
  EXPECT_EQ(CritereTriClasses(ColClasseTrouDemiHeure, true), ColClasseNom);
  EXPECT_EQ(CritereTriClasses(ColClasseTrouDemiHeure, false), ColClasseTrouDemiHeure);
  EXPECT_EQ(CritereTriClasses(ColClasseTOP, true), ColClasseTOP);
  // The row of the work group loses its flags; another work group's stays.
  TCatalogueColonnesMemoire catalogue;
  // The two rows differ only by their work group, so clearing by list and identifier alone would
  // also wipe the row of group 5 and fail the last check.
  for (const std::uint8_t groupe : {4, 5}) {
    TLigneCatalogueColonne l;
    l.Genre = groupe;
    l.Reserve = CibleColonneEcran;
    l.NumeroListe = listescatalogue::Classes;
    l.Identifiant = "ColClasseTrouDemiHeure";
    // The options start non-zero so that a cleared row can be told from an untouched one.
    l.Options = 0x07;
    ASSERT_TRUE(catalogue.Ajouter(l));
  }
  EffacerColonneDemiHeure(catalogue, 4);
  TLigneCatalogueColonne l;
  ASSERT_TRUE(TrouverColonne(catalogue, 4, listescatalogue::Classes, "ColClasseTrouDemiHeure", l));
  EXPECT_EQ(l.Options, 0);
  // The variable still holds the row of group 4, so the lookup is asserted before its options are
  // read again.
  ASSERT_TRUE(TrouverColonne(catalogue, 5, listescatalogue::Classes, "ColClasseTrouDemiHeure", l));
  EXPECT_EQ(l.Options, 0x07);
}

// The answer has three states: allowed, refused, or empty for work groups 6, 8 and 9 and whenever
// the first argument is true. A refusal is compared with an optional holding false, because an
// empty optional is a different answer.
TEST(ListesClassesGroupes, ColonneDeDemiPension) {
  EXPECT_EQ(DemiPensionAutorisee(false, 4, true, false), std::optional<bool>(true));
  EXPECT_EQ(DemiPensionAutorisee(false, 4, true, true), std::optional<bool>(false));  // statistics
  EXPECT_EQ(DemiPensionAutorisee(false, 4, false, false), std::optional<bool>(false));
  for (const std::uint8_t groupe : {6, 8, 9}) EXPECT_FALSE(DemiPensionAutorisee(false, groupe, true, false).has_value());
  EXPECT_FALSE(DemiPensionAutorisee(true, 4, true, false).has_value());
  // The row takes the allowed bit and the shown bit; its sortable bit stays.
  TCatalogueColonnesMemoire catalogue;
  TLigneCatalogueColonne l;
  l.Genre = 4;
  l.NumeroListe = listescatalogue::Classes;
  l.Identifiant = "ColClasseDP";
  l.Options = OptionColonneAffichable | OptionColonneTriable;
  ASSERT_TRUE(catalogue.Ajouter(l));
  // Refusing removes the allowed bit but still sets the shown bit, so Affichable | Triable becomes
  // Affichee | Triable. Allowing it afterwards adds the allowed bit back and leaves the other two
  // in place.
  AutoriserColonneDemiPension(catalogue, 4, false);
  ASSERT_TRUE(TrouverColonne(catalogue, 4, listescatalogue::Classes, "ColClasseDP", l));
  EXPECT_EQ(l.Options, OptionColonneAffichee | OptionColonneTriable);
  AutoriserColonneDemiPension(catalogue, 4, true);
  ASSERT_TRUE(TrouverColonne(catalogue, 4, listescatalogue::Classes, "ColClasseDP", l));
  EXPECT_EQ(l.Options, OptionColonneAffichable | OptionColonneAffichee | OptionColonneTriable);
}

TEST(ListesClassesGroupes, DeplacementDUneSeuleClasse) {
  struct Cas {
    int Selectionnees;
    bool DejaDeplacee, Consultation, Classe, Autorise;
  };
  // The first case is the only accepted one, and each of the others changes a single input from
  // it, so a failure points to one rule. The message prints the inputs run together: "2001" is two
  // classes selected, false, false, true.
  for (const Cas& c : {Cas{1, false, false, true, true}, Cas{2, false, false, true, false}, Cas{0, false, false, true, false},
                       Cas{1, true, false, true, false}, Cas{1, false, true, true, false},
                       Cas{1, false, false, false, false}})
    EXPECT_EQ(DeplacementClasseAutorise(c.Selectionnees, c.DejaDeplacee, c.Consultation, c.Classe), c.Autorise)
        << c.Selectionnees << c.DejaDeplacee << c.Consultation << c.Classe;
}

}  // namespace
}  // namespace brevanor::test
