// What a failure of the verifier tells the user: the kind chosen from the record, the
// statement and suggestions, the HTML detail and summary, the extraction marks, the
// signature and the fingerprint.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/verifier/InterpretationEchec.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/VerificateurAcces.h"
#include "kernel/Traduire.h"
#include "model/timetable/CompteursDiagnostic.h"

using namespace brevanor;

namespace {

// A failure record: variant, genre and number of its resource, refused rules; the secondary
// resources are of genre genreLie.
struct TEchecInterpEssai {
  // The tables below fill this struct by position, as in {2, 0, 1, {47}, 2, {4}}: variant 2,
  // resource 1 of genre 0, rule 47, and resource 4 of genre 2 as secondary. Moving a field would
  // silently change the meaning of those rows.
  std::uint8_t Variante = 1, Genre = 0;
  std::uint32_t Numero = 1;
  std::vector<std::uint32_t> Regles;
  std::uint8_t GenreLie = 2;
  std::vector<std::uint32_t> Liees, Cours, Parties, Matieres;
  std::uint32_t AEnJeu = 0, NonPlacees = 0;
};

std::unique_ptr<TVerificateurEchecAcces> interpEssaiRecord(const TEchecInterpEssai& d) {
  // The facade record is built from a verifier failure, so an empty one without owner serves as a
  // start and every field the tests need is then overwritten. The local failure ends with this
  // function, and the record goes on without it.
  TVEchec echec(nullptr, TypeDiagnostics{});
  auto r = std::make_unique<TVerificateurEchecAcces>(echec);
  // The rules go into the reduced set, from which the interpretation is chosen; the kind word is
  // not adjusted to match.
  for (std::uint32_t c : d.Regles) r->EnsembleReduit.Inclure(c);
  r->Variante = d.Variante;
  r->GenreRessource = d.Genre;
  r->Numero = d.Numero;
  r->GenreRessourcesLiees = d.GenreLie;
  for (std::uint32_t v : d.Liees) r->RessourcesLiees->Inserer(v);
  for (std::uint32_t v : d.Cours) r->Cours->Inserer(v);
  for (std::uint32_t v : d.Parties) r->Parties->Inserer(v);
  for (std::uint32_t v : d.Matieres) r->Matieres->Inserer(v);
  r->HeuresEnJeu = d.AEnJeu;
  r->HeuresNonPlacees = d.NonPlacees;
  return r;
}

std::unique_ptr<TInterpretationEchec> interpEssaiCreer(const TEchecInterpEssai& d) {
  // The record is moved into the interpretation, which keeps it and shows it through Echec(). The
  // result is null when no interpretation suits the record.
  return TInterpretationEchec::CreerInterpretation(interpEssaiRecord(d));
}

// A base of names, time constraints and one course; durations of two steps an hour, with
// blanks around; the marks it is asked to set, in order.
class TSourceInterpEssai : public ISourceInterpretation {
 public:
  std::map<std::pair<int, std::uint32_t>, std::string> Noms;
  std::map<std::pair<int, std::uint32_t>, TContraintesHoraires> Contraintes;
  std::map<std::uint32_t, std::string> Codes;
  std::map<std::uint32_t, TInfosCoursInterpretation> CoursConnus;
  std::vector<std::string> Marques;
  int LecturesContraintes = 0;

  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override {
    auto i = Noms.find({genre, numero});
    // A resource without a name gets a made-up one from its genre and number, such as R0.1, so
    // tests that ignore names need no setup.
    return i != Noms.end() ? i->second : "R" + std::to_string(genre) + "." + std::to_string(numero);
  }
  // The lookup answers an empty code for a subject that no test has named.
  std::string CodeMatiere(std::uint32_t m) override { return Codes[m]; }
  std::string TexteNombreDePas(double pas) override {
    // A step is 30 minutes, so 3 steps give 90 minutes and the text " 1h30 ". The blanks on both
    // sides make the caller trim the text before it goes into a sentence.
    const int minutes = static_cast<int>(pas * 30);
    const int m = minutes % 60;
    return " " + std::to_string(minutes / 60) + "h" + (m < 10 ? "0" : "") + std::to_string(m) + " ";
  }
  TContraintesHoraires ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) override {
    ++LecturesContraintes;
    // A resource that no test has described gets default constraints. This is how the tests obtain
    // resources without any maxima.
    return Contraintes[{genre, numero}];
  }
  bool InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire&, TInfosCoursInterpretation& infos) override {
    auto i = CoursConnus.find(cours);
    // An unknown course answers false and leaves infos untouched; the detail of such a failure is
    // then empty.
    if (i == CoursConnus.end()) return false;
    infos = i->second;
    return true;
  }
  // Clearing is logged as "-genre" and marking as "genre:number" in a single list, so a test
  // checks the order of the calls along with their content. Subjects use M in place of a genre.
  void EffacerExtraction(std::uint8_t genre) override { Marques.push_back("-" + std::to_string(genre)); }
  void MarquerExtraction(std::uint8_t genre, std::uint32_t n) override {
    Marques.push_back(std::to_string(genre) + ":" + std::to_string(n));
  }
  void EffacerExtractionMatieres() override { Marques.push_back("-M"); }
  void MarquerExtractionMatiere(std::uint32_t m) override { Marques.push_back("M:" + std::to_string(m)); }
};

TContraintesHoraires interpEssaiMaxima(std::int32_t jour, std::int32_t matin, std::int32_t apresMidi) {
  TContraintesHoraires c;
  c.MaxHeuresParJour = jour;
  c.MaxHeuresMatin = matin;
  c.MaxHeuresApresMidi = apresMidi;
  c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
  return c;
}

}  // namespace

TEST(InterpretationEchec, LeGenreDInterpretationSuitLaVarianteEtLesReglesRefusees) {
  enum Genre { Aucune, SimpleOcc, SimpleMax, CroiseOcc, CroiseMax, Cours, Matiere };
  struct Cas {
    std::uint8_t variante;
    std::vector<std::uint32_t> regles;
    Genre attendu;
  } cas[] = {
      {1, {}, Aucune},
      {1, {47, 48, 49, 29, 30, 31, 32, 42, 43, 44, 51, 52}, SimpleOcc},
      {1, {47, 44, 12}, SimpleMax},
      {3, {29}, SimpleOcc},
      {3, {4}, SimpleMax},
      {2, {48, 42}, CroiseOcc},
      {2, {48, 13}, CroiseMax},
      {4, {47}, Cours},
      {5, {20}, Matiere},
      {0, {4}, Aucune},
      {6, {4}, Aucune},
  };
  for (const Cas& c : cas) {
    TEchecInterpEssai d;
    d.Variante = c.variante;
    d.Regles = c.regles;
    std::unique_ptr<TInterpretationEchec> i = interpEssaiCreer(d);
    // A dynamic_cast also accepts a derived type, so the first cast that succeeds names the kind
    // and the order of the casts counts.
    Genre obtenu = !i                                                                 ? Aucune
                   : dynamic_cast<TInterpretationEchecSimpleOccupation*>(i.get())     ? SimpleOcc
                   : dynamic_cast<TInterpretationEchecSimpleMaxima*>(i.get())         ? SimpleMax
                   : dynamic_cast<TInterpretationEchecCroiseOccupation*>(i.get())     ? CroiseOcc
                   : dynamic_cast<TInterpretationEchecCroiseMaxima*>(i.get())         ? CroiseMax
                   : dynamic_cast<TInterpretationEchecCoursNonPlacable*>(i.get())     ? Cours
                   : dynamic_cast<TInterpretationEchecMatiere*>(i.get())              ? Matiere
                                                                                      : Aucune;
    EXPECT_EQ(obtenu, c.attendu) << "variante " << int(c.variante) << ", " << c.regles.size() << " règles";
  }
  // A null record is accepted and gives no interpretation.
  EXPECT_EQ(TInterpretationEchec::CreerInterpretation(nullptr), nullptr);
}

TEST(InterpretationEchec, LEmpreinteEstLeCrc32DeLImageSansCoursNiDurees) {
  TEchecInterpEssai prof;
  prof.Regles = {4};
  // The four bytes all differ, so a change in the byte order of the image would change the
  // expected value.
  prof.Numero = 0x01020304;
  prof.Liees = {7, 9};
  prof.Cours = {3, 4};
  prof.AEnJeu = 10;
  auto r = interpEssaiRecord(prof);
  r->Domaine.Inclure(1);
  // Rules, genre, number, weeks, secondary genre, first secondary, first subject (none).
  const std::uint32_t empreinte = TInterpretationEchec::EmpreinteEchec(*r);
  // The literal fixes the whole image, that is its fields, their order and their widths. Any
  // change to what is hashed shows up here.
  EXPECT_EQ(empreinte, 0x41c681efu);
  r->Cours->Inserer(12);
  r->HeuresEnJeu = 40;
  r->HeuresNonPlacees = 6;
  EXPECT_EQ(TInterpretationEchec::EmpreinteEchec(*r), empreinte) << "courses and durations are not part of it";
  r->RessourcesLiees->Enlever(9);
  EXPECT_EQ(TInterpretationEchec::EmpreinteEchec(*r), empreinte) << "only the first secondary resource counts";
  // Without 7 the record has no secondary resource left, so the first one changes and the
  // fingerprint with it.
  r->RessourcesLiees->Enlever(7);
  EXPECT_NE(TInterpretationEchec::EmpreinteEchec(*r), empreinte);

  // A class failure of variant 1 or 5 adds its class parts; variant 3 does not.
  TEchecInterpEssai classe;
  classe.Genre = 2;
  classe.Numero = 5;
  classe.Regles = {12};
  classe.GenreLie = 0;
  classe.Matieres = {9, 11};
  classe.Parties = {3, 4};
  EXPECT_EQ(TInterpretationEchec::EmpreinteEchec(*interpEssaiRecord(classe)), 0x98b90c3cu);
  // The two lists share their first part, 3, and differ in the second. A different fingerprint
  // therefore means that all the class parts are hashed, whereas only the first secondary resource
  // counts.
  for (std::uint8_t variante : {1, 3, 5}) {
    classe.Variante = variante;
    // Set again on each turn, because the end of the previous one left {3, 6}.
    classe.Parties = {3, 4};
    const std::uint32_t a = TInterpretationEchec::EmpreinteEchec(*interpEssaiRecord(classe));
    classe.Parties = {3, 6};
    const std::uint32_t b = TInterpretationEchec::EmpreinteEchec(*interpEssaiRecord(classe));
    EXPECT_EQ(a != b, variante != 3) << int(variante);
  }
  auto i = interpEssaiCreer(classe);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->Empreinte(), TInterpretationEchec::EmpreinteEchec(i->Echec()));
}

TEST(InterpretationEchec, LaSignatureAjouteLesGroupesEntiers) {
  TEchecInterpEssai d;
  // Each rule brings its whole group: 5 brings 4 to 11, 44 the unavailabilities, 48 brings 47 to
  // 49 and 34 brings 33 to 36. Rule 12 has no group and stands for itself.
  d.Regles = {5, 44, 48, 34, 12};
  auto i = interpEssaiCreer(d);
  TypeDiagnostics attendu = TypeDiagnostics::Intervalle(4, 11) | TypeDiagnostics::De({29, 30, 31, 32, 42, 43, 44, 51, 52}) |
                            TypeDiagnostics::Intervalle(47, 49) | TypeDiagnostics::Intervalle(33, 36) |
                            TypeDiagnostics::De({12});
  EXPECT_EQ(i->Signature(), attendu);
  d.Regles = {13};
  EXPECT_EQ(interpEssaiCreer(d)->Signature(), TypeDiagnostics::De({13}));
  // In variant 5 the subject rules 14 to 19 and 21 to 28 join the signature even though the record
  // refuses rule 13 alone. Rule 20, the recess, stays out.
  d.Variante = 5;
  TypeDiagnostics matiere = TypeDiagnostics::De({13}) | TypeDiagnostics::Intervalle(14, 19) |
                            TypeDiagnostics::Intervalle(21, 28);
  EXPECT_EQ(interpEssaiCreer(d)->Signature(), matiere);
  EXPECT_FALSE(matiere.Contient(20));
}

TEST(InterpretationEchec, LesEnoncesParGenreEtMode) {
  TSourceInterpEssai source;
  // The teacher has a daily maximum of 6 and a morning maximum of 4; the 0 means no afternoon
  // maximum. Rules 4 and 5 thus cover all that he has and the text says just "maxima horaires",
  // while rule 4 alone makes it name the day.
  source.Contraintes[{0, 1}] = interpEssaiMaxima(6, 4, 0);
  // Rule 42 is the courses' common unavailability and 44 that of the resource. With rule 44 and
  // one teacher, the class statement names no one else. With two teachers it adds the
  // unavailabilities common to all of them, because a single teacher has nothing to share.
  struct Cas {
    TEchecInterpEssai echec;
    std::string enonce;
  } cas[] = {
      {{1, 0, 1, {47}}, "Le professeur a plus de cours que de places dans la semaine."},
      {{1, 4, 1, {42}},
       "La salle a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
       "communes à tous les cours."},
      {{3, 2, 1, {44}, 0, {1}}, "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours."},
      {{3, 2, 1, {44}, 0, {1, 2}},
       "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
       "communes à tous les professeurs."},
      {{3, 2, 1, {42, 44}, 0, {1, 2}},
       "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
       "communes à tous les professeurs et à tous les cours."},
      {{3, 2, 1, {42, 44}, 0, {1}},
       "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
       "communes à tous les cours."},
      // Maxima: alone, with shortened days, with an unavailability, only some of those the resource has.
      {{1, 0, 1, {4, 5}}, "Les maxima horaires ne permettent pas le placement de tous les cours."},
      {{1, 0, 1, {4, 5, 54}},
       "La combinaison des maxima horaires et des horaires aménagés ne permet pas le placement de tous les cours."},
      {{1, 0, 1, {4, 5, 44}},
       "La combinaison des maxima horaires et des indisponibilités ne permet pas le placement de tous les cours."},
      {{1, 0, 1, {4, 5, 44}, 2, {3, 4}},
       "La combinaison des maxima horaires et des indisponibilités (en comptant les indisponibilités communes à tous "
       "les professeurs) ne permet pas le placement de tous les cours."},
      {{1, 0, 1, {4, 42}},
       "La combinaison des maxima horaires journée et des indisponibilités communes des cours ne permet pas le "
       "placement de tous les cours."},
      {{1, 0, 1, {5, 6}}, "Les maxima horaires matin et après-midi ne permettent pas le placement de tous les cours."},
      {{1, 0, 1, {34, 12, 13}},
       "La combinaison des poids pédagogiques, des plages libres garanties et des 1/2 journées de travail ne permet "
       "pas le placement de tous les cours."},
      // Crossed.
      {{2, 0, 1, {47}, 2, {4}}, "Le professeur et la classe ont plus de cours communs que de places dans la semaine."},
      {{2, 0, 1, {42}, 2, {4}},
       "les cours de Le professeur et la classe ont trop peu de disponibilités communes pour permettre leur "
       "placement."},
      {{2, 0, 1, {44, 42}, 2, {4}},
       "Le professeur, la classe et leurs cours communs ont trop peu de disponibilités communes pour en permettre le "
       "placement."},
      {{2, 0, 1, {4}, 2, {4}},
       "Les contraintes cumulées du professeur et de la classe ne permettent pas le placement de tous leurs cours "
       "communs."},
      // A course without a place.
      {{4, 1, 1, {47, 48}}, "Le cours ne peut pas être placé."},
      {{4, 1, 1, {20, 41, 42, 44}},
       "Le cours ne peut pas être placé du fait des récréations, de la demi-pension, des indisponibilités du cours et "
       "des ressources."},
      {{4, 1, 1, {44}}, "Le cours ne peut pas être placé du fait des indisponibilités des ressources."},
      // A class with its subject constraints.
      {{5, 2, 1, {14}, 0, {}}, "Les contraintes de la classe ne permettent pas le placement de tous les cours."},
      {{5, 2, 1, {14}, 0, {3}},
       "Les contraintes croisées de la classe et du professeur ne permettent pas le placement de tous les cours."},
      {{5, 2, 1, {14}, 0, {3, 4}},
       "Les contraintes de la classe et les indisponibilités communes aux professeurs ne permettent pas le placement "
       "de tous les cours."},
  };
  for (const Cas& c : cas) {
    // The source is shared by all the rows, so a row for teacher 1 meets the maxima set above, and
    // the rooms and classes meet default constraints.
    auto i = interpEssaiCreer(c.echec);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Enonce(source), c.enonce);
  }
}

TEST(InterpretationEchec, LesSuggestionsParGenre) {
  TSourceInterpEssai source;
  // Teacher 1 has a daily maximum and nothing else, and class 4 has shortened mornings but no
  // maxima. Each therefore appears in a different line of the crossed suggestions.
  source.Contraintes[{0, 1}] = interpEssaiMaxima(6, 0, 0);
  TContraintesHoraires classe = interpEssaiMaxima(0, 0, 0);
  classe.JoursEcourtesMatin = 2;
  classe.HeuresEcourteesMatin = 1;
  classe.JoursLibresGarantis = 1;  // never read for a class
  source.Contraintes[{2, 4}] = classe;
  // In the crossed row {44, 4, 12, 54} the maxima line names the teacher, the shortened days line
  // names the class and the guaranteed free time line names neither, so it ends with a blank. In
  // the simple rows the resource is named without regard to what it has.
  struct Cas {
    TEchecInterpEssai echec;
    std::vector<std::string> lignes;
  } cas[] = {
      {{1, 0, 1, {47}}, {"- Diminuer la durée des cours du professeur"}},
      {{1, 2, 1, {42, 44}}, {"- Diminuer les indisponibilités des cours ou de la classe"}},
      {{1, 0, 1, {44, 4, 12, 13, 54, 33}},
       {"- Diminuer les indisponibilités du professeur", "- Augmenter les maxima horaires du professeur",
        "- Diminuer les plages horaires garanties du professeur",
        "- Augmenter les demi-journées de travail autorisées du professeur",
        "- Diminuer les horaires aménagés du professeur", "- Augmenter les limites des poids pédagogiques ",
        "- Diminuer les poids pédagogiques de certaines matières ", "- Diminuer la durée des cours du professeur"}},
      {{2, 0, 1, {42}, 2, {4}}, {"- Diminuer les indisponibilités des cours communs du professeur et de la classe"}},
      {{2, 0, 1, {42, 44}, 2, {4}},
       {"- Diminuer les indisponibilités du professeur et/ou de la classe et/ou de leurs cours communs"}},
      {{2, 0, 1, {47}, 2, {4}}, {"- Diminuer la durée des cours communs du professeur et de la classe"}},
      // Each family names the resources that have it.
      {{2, 0, 1, {44, 4, 12, 54}, 2, {4}},
       {"- Diminuer les indisponibilités du professeur et/ou de la classe",
        "- Augmenter les maxima horaires du professeur", "- Diminuer les plages horaires garanties ",
        "- Diminuer les horaires aménagés de la classe",
        "- Diminuer la durée des cours communs du professeur et de la classe"}},
      // Rooms have no time constraints.
      {{2, 4, 1, {4, 13}, 4, {2}},
       {"- Augmenter les maxima horaires ", "- Augmenter les demi-journées de travail autorisées ",
        "- Diminuer la durée des cours communs de la salle et de la salle"}},
      {{4, 1, 1, {20, 42}},
       {"- Permettre au cours de ne pas respecter les récréations", "- Diminuer les indisponibilités du cours",
        "- Diminuer la durée du cours", "- Scinder le cours en plusieurs cours"}},
      {{4, 1, 1, {47}}, {"- Diminuer la durée du cours", "- Scinder le cours en plusieurs cours"}},
      {{5, 2, 1, {14, 44, 4, 35}, 0, {}},
       {"- Rendre les contraintes matières moins contraignantes ", "- Diminuer les indisponibilités ",
        "- Augmenter les maxima horaires ", "- Augmenter les limites des poids pédagogiques ",
        "- Diminuer les poids pédagogiques de certaines matières ", "- Diminuer la durée des cours "}},
  };
  for (const Cas& c : cas) {
    auto i = interpEssaiCreer(c.echec);
    ASSERT_NE(i, nullptr);
    // The whole list is compared, so the order of the lines and the blanks at their ends are part
    // of what is expected.
    EXPECT_EQ(i->Suggestions(source), c.lignes);
  }
  // The two reads go through LireContraintesHoraires, which filters by genre: a room has no
  // maxima, and the guaranteed free day entered for class 4 is ignored.
  EXPECT_EQ(LireContraintesHoraires(source, 4, 2).AMaxima(), false);
  EXPECT_EQ(LireContraintesHoraires(source, 2, 4).APlagesLibres(), false);
}

TEST(InterpretationEchec, LeDetailEchappeNomsEtCodes) {
  TSourceInterpEssai source;
  source.Noms[{2, 5}] = "3<e> & A";
  // The quotes are there to show that they pass unchanged into the detail, unlike the angle
  // brackets and the ampersand.
  source.Noms[{0, 7}] = "Dupont \"J\"";
  source.Noms[{3, 1}] = "<g1>";
  source.Noms[{3, 2}] = "g&2";
  source.Codes[9] = "FR<1>";
  source.Codes[11] = "M&S";
  const std::string classe = "<p>" + LibelleGenreRessource(2) + " : 3&lt;e&gt; &amp; A</p>";
  const std::string prof = "<p>" + LibelleGenreRessource(0) + " : Dupont \"J\"</p>";

  TEchecInterpEssai d{1, 2, 5, {12}, 0, {7}};
  d.Parties = {1, 2};
  std::string parties;
  // The label depends on the language loaded. Falling back to the French word when the key gives
  // no text lets the test hold with or without a translation.
  TraduireCle("WinConstParties", parties);
  if (parties.empty()) parties = "Parties";
  const std::string lignesParties = "<p>&nbsp;&nbsp;" + parties + " : &lt;g1&gt;, g&amp;2</p>";
  EXPECT_EQ(interpEssaiCreer(d)->Detail(source), classe + prof + lignesParties);
  d.Variante = 3;  // a class with its team: no class parts
  EXPECT_EQ(interpEssaiCreer(d)->Detail(source), classe + prof);
  d.Variante = 1;
  // With two secondary resources the detail leaves out their line and keeps the main resource with
  // its class parts.
  d.Liees = {7, 8};  // several secondaries: only the resource
  // A single part takes the singular label of genre 3 instead of the plural used above for two
  // parts.
  d.Parties = {2};
  EXPECT_EQ(interpEssaiCreer(d)->Detail(source),
            classe + "<p>&nbsp;&nbsp;" + LibelleGenreRessource(3) + " : g&amp;2</p>");

  TEchecInterpEssai m{5, 2, 5, {14}, 0, {}};
  m.Parties = {1};
  // Subjects are listed by their codes, in a line of their own after the class part.
  m.Matieres = {9, 11};
  EXPECT_EQ(interpEssaiCreer(m)->Detail(source), classe + "<p>&nbsp;&nbsp;" + LibelleGenreRessource(3) +
                                                    " : &lt;g1&gt;</p><p>Matières : FR&lt;1&gt;, M&amp;S</p>");
}

TEST(InterpretationEchec, LeDetailDUnCoursSansPlace) {
  TSourceInterpEssai source;
  TInfosCoursInterpretation fils;
  // Both flags are set on purpose: the detail then says "fils", so being a child course takes
  // precedence over being complex, and the duration of the parent is added.
  fils.EstFils = true;
  fils.Complexe = true;
  fils.Duree = "1h00";
  fils.DureePere = "2h00";
  fils.Frequence = 0;
  fils.LibelleFrequence = "Q<1>";
  fils.Professeurs = "A&B";
  fils.Classes = "3e";
  source.CoursConnus[8] = fils;
  TInfosCoursInterpretation complexe;
  complexe.Complexe = true;
  complexe.Duree = "1h30";
  // The teachers are left empty, and the detail skips them without leaving a stray comma before
  // the classes.
  complexe.Classes = "4e, 5e";
  source.CoursConnus[9] = complexe;
  source.CoursConnus[10] = TInfosCoursInterpretation{false, false, "2h00"};
  struct Cas {
    std::uint32_t cours;
    std::string detail;
  } cas[] = {
      {8, "<p>Cours : fils, 1h00 (père 2h00), Q&lt;1&gt; : A&amp;B, 3e</p>"},
      {9, "<p>Cours : complexe, 1h30 : 4e, 5e</p>"},
      {10, "<p>Cours : simple, 2h00</p>"},
      {11, ""},
  };
  // In variant 4 the number of the record is the course itself, which is why the course goes where
  // the other variants put a resource.
  for (const Cas& c : cas) EXPECT_EQ(interpEssaiCreer({4, 1, c.cours, {42}})->Detail(source), c.detail);
  TEchecInterpEssai d{4, 1, 8, {42}};
  // 6 steps over both weeks are 3 steps a week, and 3 x 30 minutes make 1h30. Nothing is said of
  // unplaceable hours, as this kind gives just the duration to place.
  d.AEnJeu = 6;
  EXPECT_EQ(interpEssaiCreer(d)->Bilan(source), "<p>Durée à placer : 1h30</p>");
}

TEST(InterpretationEchec, LeBilanAccordeLeVerbeALaDureeNonPlacable) {
  TSourceInterpEssai source;
  struct Cas {
    std::uint32_t nonPlacees;  // steps over both weeks: the text shows half
    // The verb is singular only in the row whose hours part is 1. The 6 steps are halved to 3,
    // which is 1h30; 2 steps give 0h30, which stays plural like the zero duration.
    std::string fin;
  } cas[] = {
      {6, "1h30 ne pourra pas être placée"},
      {40, "10h00 ne pourront pas être placées"},
      {2, "0h30 ne pourront pas être placées"},
      {0, "0h00 ne pourront pas être placées"},
      {8, "2h00 ne pourront pas être placées"},
  };
  for (const Cas& c : cas) {
    TEchecInterpEssai d{1, 0, 1, {47}};
    d.Cours = {3, 4, 5};
    d.AEnJeu = 44;
    d.NonPlacees = c.nonPlacees;
    const std::string bilan = interpEssaiCreer(d)->Bilan(source);
    EXPECT_NE(bilan.find("&raquo; " + c.fin + "</p>"), std::string::npos) << bilan;
  }
  TEchecInterpEssai d{1, 0, 1, {47}};
  d.Cours = {3, 4, 5};
  // 44 steps are 22 a week, or 11h00. Taking off the 6 that cannot be placed leaves 38, or 19 a
  // week, shown as 9h30, and the 6 themselves appear as 1h30.
  d.AEnJeu = 44;
  d.NonPlacees = 6;
  EXPECT_EQ(interpEssaiCreer(d)->Bilan(source),
            "<br/><p>Nombre de cours : 3</p><p>Durée à placer : 11h00</p><p>Durée plaçable : <Font "
            "Color=\"red\">9h30</Font></p><p>&raquo; 1h30 ne pourra pas être placée</p>");
}

TEST(InterpretationEchec, LExtractionMarqueRessourcesCoursEtMatieres) {
  TSourceInterpEssai source;
  TEchecInterpEssai d{2, 0, 3, {4}, 2, {5, 6}};
  d.Cours = {10, 11};
  interpEssaiCreer(d)->Extraire(source);
  // Each genre is cleared before its marks are set: first the resource, then the secondary
  // resources, then the courses, which are genre 1. Clearing later would wipe the marks just made.
  EXPECT_EQ(source.Marques, (std::vector<std::string>{"-0", "0:3", "-2", "2:5", "2:6", "-1", "1:10", "1:11"}));

  source.Marques.clear();
  // No secondary resource and no course are given. The secondary genre is then left alone, but the
  // courses are still cleared, so earlier marks do not remain beside this failure.
  TEchecInterpEssai sans{1, 4, 2, {47}};
  interpEssaiCreer(sans)->Extraire(source);
  EXPECT_EQ(source.Marques, (std::vector<std::string>{"-4", "4:2", "-1"}));

  source.Marques.clear();
  TEchecInterpEssai cours{4, 1, 8, {47}};
  // The list of courses is ignored in variant 4: only course 8, the number of the record, is
  // marked.
  cours.Cours = {8, 9};
  interpEssaiCreer(cours)->Extraire(source);
  EXPECT_EQ(source.Marques, (std::vector<std::string>{"-1", "1:8"}));

  source.Marques.clear();
  TEchecInterpEssai matiere{5, 2, 4, {14}, 0, {}};
  matiere.Cours = {1};
  // Variant 5 adds the subjects after the courses, cleared and marked through their own two calls.
  matiere.Matieres = {3, 7};
  interpEssaiCreer(matiere)->Extraire(source);
  EXPECT_EQ(source.Marques, (std::vector<std::string>{"-2", "2:4", "-1", "1:1", "-M", "M:3", "M:7"}));
}

TEST(InterpretationEchec, UneTraductionQuiNeConvientPasRendLeTexteIntegre) {
  // The text held in the code is the reference: a translation is used only if its conversions
  // match the arguments in type and number.
  constexpr TChaineDeRessource chaine{"Essai_RS_Motif", "%s et %s"};
  EXPECT_EQ(FormaterTraduction("%s und %s", chaine, {"A", "B"}), "A und B");
  // This and the two lines below each spoil the translation differently, with a wrong type, one
  // conversion too many and an unknown conversion. All fall back to the built-in pattern, so no
  // argument is read wrongly.
  EXPECT_EQ(FormaterTraduction("%d et %s", chaine, {"A", "B"}), "A et B");
  EXPECT_EQ(FormaterTraduction("%s %s %s", chaine, {"A", "B"}), "A et B");
  EXPECT_EQ(FormaterTraduction("%q", chaine, {"A", "B"}), "A et B");
}

TEST(InterpretationEchec, MotsDuGenre) {
  EXPECT_EQ(MotsDuGenre(2), (std::array<std::string, 4>{"La classe", "de la classe", "Les classes", "des classes"}));
  // Genre 3 has no words of its own here and gets the general ones for a resource.
  EXPECT_EQ(MotsDuGenre(3), (std::array<std::string, 4>{"La ressource", "de la ressource", "Les ressources",
                                                        "des ressources"}));
  TEchecInterpEssai d;
  // A rule is needed, since variant 1 with an empty set gives no interpretation and the calls
  // below would go through a null pointer.
  d.Regles = {47};
  EXPECT_EQ(interpEssaiCreer(d)->NombreRessourcesSecondaires(), 0);
  d.Liees = {4};
  EXPECT_EQ(interpEssaiCreer(d)->NombreRessourcesSecondaires(), 1);
  // Three secondary resources answer 2: the result distinguishes none, one and several, and is not
  // a count.
  d.Liees = {4, 5, 6};
  EXPECT_EQ(interpEssaiCreer(d)->NombreRessourcesSecondaires(), 2);
}
