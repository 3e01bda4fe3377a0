// The people of the meeting lists.
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"

#include "kernel/Traduire.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor {

namespace {

// The classes a list covers: the one given, else the session's.
std::vector<std::uint32_t> lprClasses(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  // A class given is taken as it is, without checking that it belongs to the session.
  return classe != 0 ? std::vector<std::uint32_t>{classe} : ClassesDeSessionRencontre(base, session);
}

// The students of those classes, in record order.
std::vector<std::uint32_t> lprElevesDesClasses(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  std::vector<std::uint32_t> eleves;
  TNetGenre* t = TEleve::Table(base);
  // Without classes no student can match, so the scan of the whole student table is skipped.
  if (t == nullptr || classes.empty()) return eleves;
  for (const std::uint32_t e : NumerosSelonIndex(t, 0))
    if (std::ranges::find(classes, eleve::GetClasse(base, e)) != classes.end()) eleves.push_back(e);
  return eleves;
}

// Visits the session's meetings of the class (every one without a class).
template <class F>
void lprRencontres(TNetBase* base, std::uint32_t session, std::uint32_t classe, F&& visite) {
  if (base == nullptr || session == 0) return;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) {
    TypeRencontre r;
    // Unreadable records are skipped, so the visitor receives only meetings that were really
    // loaded.
    if (TRencontre::LireArticle(base, n, r) && (classe == 0 || r.PointeurClasse == classe)) visite(r);
  }
}

// The second guardian is picked only when convoked alone. With both convoked, or neither, the
// answer is the first.
std::uint8_t lprPremierOuSecond(const TypeResponsablesEleve& r) {
  if (r.Responsable1Convoque != 0) return 1;
  return r.Responsable2Convoque != 0 ? 2 : 1;
}

}  // namespace

// Works in two passes sharing one set of students already seen. Students with a meeting come
// first, in meeting order, and are never flagged; the remaining students of the classes follow in
// record order, flagged when they have no guardian. A student who has a meeting but has since
// changed class therefore stays listed.
std::vector<TLigneListeEleveRencontre> ElevesListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  std::vector<TLigneListeEleveRencontre> lignes;
  std::set<std::uint32_t> vus;
  lprRencontres(base, session, classe, [&](const TypeRencontre& r) {
    if (r.PointeurEleve != 0 && vus.insert(r.PointeurEleve).second) lignes.push_back({r.PointeurEleve, false});
  });
  if (base == nullptr || session == 0) return lignes;
  for (const std::uint32_t e : lprElevesDesClasses(base, lprClasses(base, session, classe))) {
    if (!vus.insert(e).second) continue;
    TypeResponsablesEleve re;
    // Both a missing guardian record and a record whose two guardians are 0 count as having no
    // guardian.
    const bool avec = TResponsablesEleve::PourEleve(base, e, &re) != 0 && (re.Responsable1 != 0 || re.Responsable2 != 0);
    lignes.push_back({e, !avec});
  }
  return lignes;
}

// Lists only teachers who have a meeting, each once, in the order of their first meeting found.
std::vector<std::uint32_t> ProfesseursListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  std::vector<std::uint32_t> professeurs;
  lprRencontres(base, session, classe, [&](const TypeRencontre& r) {
    if (r.PointeurProfesseur != 0 && std::ranges::find(professeurs, r.PointeurProfesseur) == professeurs.end())
      professeurs.push_back(r.PointeurProfesseur);
  });
  return professeurs;
}

// Starts from the students of the classes, not from the meetings as the teachers' list does, so
// guardians without any meeting are listed too. A guardian shared by siblings appears once.
std::vector<std::uint32_t> ResponsablesListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  std::vector<std::uint32_t> responsables;
  if (base == nullptr || session == 0) return responsables;
  for (const std::uint32_t e : lprElevesDesClasses(base, lprClasses(base, session, classe))) {
    TypeResponsablesEleve re;
    if (TResponsablesEleve::PourEleve(base, e, &re) == 0) continue;
    for (const std::uint32_t g : {re.Responsable1, re.Responsable2})
      if (g != 0 && std::ranges::find(responsables, g) == responsables.end()) responsables.push_back(g);
  }
  return responsables;
}

std::uint8_t OptionResponsablesSelection(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& eleves,
                                         bool affichageParResponsable) {
  // The answers 1 and 2 point to a single guardian; 3 means that no choice between the two is
  // made, as with zero or several students or an unreadable guardian record.
  if (eleves.size() != 1) return 3;
  TypeResponsablesEleve re;
  if (TResponsablesEleve::PourEleve(base, eleves.front(), &re) == 0) return 3;
  // Separate meetings settle the choice whatever the display mode, so this test must precede the
  // one on the mode.
  if (re.RencontresSeparees != 0) return lprPremierOuSecond(re);
  if (!affichageParResponsable) return 3;
  // The students of each guardian who have a meeting in the session.
  const auto eleves_ = [&](std::uint32_t g) {
    std::set<std::uint32_t> s;
    if (g == 0) return s;
    for (const std::uint32_t e : TResponsablesEleve::ElevesDeResponsable(base, g))
      if (!TRencontre::RencontresDEleveDansSession(base, e, session).empty()) s.insert(e);
    return s;
  };
  // The guardians are split only when their sets differ: with students 4 and 9 having meetings for
  // the first and only 4 for the second, one guardian is chosen. A missing guardian has an empty
  // set.
  return eleves_(re.Responsable1) == eleves_(re.Responsable2) ? 3 : lprPremierOuSecond(re);
}

// Any genre other than teachers and students gets the guardians' columns. The width arrays must
// stay static, because the returned columns keep pointers to them after the call ends.
std::vector<TColonnePersonneRencontre> ColonnesPersonnesRencontre(std::uint8_t genre) {
  // The widths by display size, the first, second and third column of the teachers' and the
  // guardians' lists sharing theirs.
  static constexpr int premiere[10] = {130, 140, 150, 160, 160, 190, 210, 170, 190, 190};
  static constexpr int deuxieme[10] = {45, 50, 80, 90, 90, 110, 130, 90, 90, 90};
  static constexpr int troisieme[10] = {33, 40, 40, 45, 47, 49, 51, 51, 51, 60};
  static constexpr int nomEleve[10] = {105, 105, 120, 127, 174, 201, 201, 201, 201, 201};
  static constexpr int classeEleve[10] = {70, 85, 95, 107, 119, 131, 131, 131, 131, 131};
  static constexpr int regimeEleve[10] = {105, 105, 115, 125, 125, 125, 135, 135, 135, 135};
  if (genre == GenreProfesseursRencontre)
    return {{"ColProfCivPrenomNom", 92, "FicListePersonnesRencontreProfesseur", premiere},
            {"ColProfSalleRencontre", 92, "FicListePersonnesRencontreSalle", deuxieme},
            {"ColProfTOPRencontre", 92, "FicListePersonnesRencontreTOP", troisieme}};
  if (genre == GenreElevesRencontre)
    return {{"ColEleveNom", 120, "FicListeEleveRencontreNom", nomEleve},
            {"ColEleveClasse", 100, "FicListeEleveRencontreClasse", classeEleve},
            {"ColEleveRegime", 100, "FicListeEleveRencontreRegime", regimeEleve, "FicListeEleveRencontreHintRegime"}};
  return {{"ColResponsableCivilite", 92, "FicListePersonnesRencontreCivilite", premiere},
          {"ColResponsableNom", 92, "FicListePersonnesRencontreNom", deuxieme},
          {"ColResponsablePrenom", 92, "FicListePersonnesRencontrePrenom", troisieme}};
}

int LargeurColonnePersonneRencontre(const TColonnePersonneRencontre& colonne, int taille) {
  // A size outside 0 to 9 takes the nearest end, so 12 uses the width of size 9. The creation
  // width serves only columns without a table.
  return colonne.Largeurs != nullptr ? colonne.Largeurs[std::clamp(taille, 0, 9)] : colonne.Largeur;
}

std::string TextePersonneRencontre(TNetBase* base, std::uint32_t session, std::uint32_t personne,
                                   std::string_view colonne) {
  if (base == nullptr || personne == 0) return {};
  if (colonne == "ColProfCivPrenomNom") return NomProfesseurRencontre(base, personne, 6);
  if (colonne == "ColProfSalleRencontre") {
    // The room depends on the session as well as the teacher; a teacher without a room in it gets
    // an empty cell.
    const std::uint32_t salle = TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, personne, session);
    return salle != 0 ? TAccesSalles::GetNom(base, salle) : std::string();
  }
  if (colonne == "ColProfTOPRencontre") {
    const std::int32_t taux = TauxOccupationRencontres(base, session, personne);
    // Very large rates are replaced by the marker for no free time before formatting, so both
    // cases read the same in the cell.
    return TOPEnTexte(taux >= 100000 ? TOPSansTempsLibre : taux);
  }
  if (colonne == "ColEleveRegime") return eleve::TexteAnnee(base, personne, eleve::TexteAnneeEleve::Regime, 0);
  if (colonne == "ColEleveNom") return NomPrenomEleve(base, personne);
  if (colonne == "ColEleveClasse") return NomClasseRencontre(base, ClasseEleveRencontre(base, personne));
  TypeResponsable g;
  // The teacher and student columns have all returned by now, so the number can be read as a
  // guardian's. Moving this read higher would look up teachers or students as guardians.
  if (!TAccesResponsables::LireArticle(base, personne, g)) return {};
  if (colonne == "ColResponsableCivilite") return LibelleCiviliteRencontre(base, g.Civilite);
  if (colonne == "ColResponsableNom") return LireTexteCourt(&g.Nom);
  if (colonne == "ColResponsablePrenom") return LireTexteCourt(&g.Prenoms);
  return {};
}

bool AlertePersonneRencontre(TNetBase* base, std::uint32_t session, std::uint32_t personne, std::string_view colonne) {
  // Exactly 100 raises no alert. The column is tested first, so the rate, which reads the
  // teacher's meetings, is not computed for other cells.
  return colonne == "ColProfTOPRencontre" && TauxOccupationRencontres(base, session, personne) > 100;
}

std::string HintPersonneRencontre(TNetBase* base, std::uint32_t personne, std::string_view colonne) {
  // The hint repeats the cell's own text; session 0 will do because the regime does not depend on
  // the session.
  return colonne == "ColEleveRegime" ? TextePersonneRencontre(base, 0, personne, colonne) : std::string();
}

std::string HintTitrePersonneRencontre(std::uint8_t genre, std::string_view colonne) {
  for (const TColonnePersonneRencontre& c : ColonnesPersonnesRencontre(genre))
    if (colonne == c.Nom) return c.CleHintTitre != nullptr ? TraduireOuCle(c.CleHintTitre) : std::string();
  return {};
}

std::int32_t TauxOccupationRencontres(TNetBase* base, std::uint32_t session, std::uint32_t professeur) {
  TypeSessionRencontre s;
  if (base == nullptr || !LireSessionRencontreBornee(base, session, s)) return TOPSansTempsLibre;
  // Free time is the session's length less the teacher's unavailable minutes. For 180 minutes with
  // 30 unavailable, 150 are free, and twelve meetings of 10 minutes give 120 * 100 / 150 = 80.
  const std::int64_t libres = static_cast<std::int64_t>(s.Duree) -
                              TDisponibiliteRencontre::NombreMinutesIndisponibles(base, GER_Professeur, professeur, session);
  // Also keeps the division below from dividing by zero.
  if (libres <= 0) return TOPSansTempsLibre;
  std::int64_t occupees = 0;
  TypeRencontre r;
  // Each meeting counts for 0 to 30 minutes at most, so one of 45 minutes adds only 30.
  for (const std::uint32_t n : RencontresDeProfesseurDansSession(base, professeur, session))
    if (TRencontre::LireArticle(base, n, r)) occupees += std::clamp<std::int64_t>(r.Duree, 0, 30);
  // The division drops the fraction, and the cap is applied in 64 bits before the result is
  // narrowed.
  return static_cast<std::int32_t>(std::min<std::int64_t>(occupees * 100 / libres, TOPSansTempsLibre));
}

// Sort keys are built once per person before sorting, so comparisons do not read the base again.
// The chosen column matters only for students: teachers sort by name, guardians by name then first
// name.
void TrierPersonnesRencontre(TNetBase* base, std::uint32_t session, std::uint8_t genre, std::string_view colonne,
                             std::vector<std::uint32_t>& lignes, std::vector<bool>& rouges) {
  struct TCle {
    std::string Premiere, Seconde;
    std::uint32_t Personne;
    bool Rouge;
  };
  std::vector<TCle> cles;
  cles.reserve(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::uint32_t p = lignes[i];
    // The flags may be shorter than the rows; a row without one counts as not red.
    TCle k{{}, {}, p, i < rouges.size() && rouges[i]};
    if (genre == GenreProfesseursRencontre) {
      k.Premiere = TAccesProfesseurs::GetNom(base, p);
    } else if (genre == GenreElevesRencontre) {
      k.Seconde = NomPrenomEleve(base, p);
      // An empty column means sorting by name. For another column the name is the second key, so
      // students of the same class stay in name order.
      k.Premiere = colonne.empty() || colonne == "ColEleveNom" ? k.Seconde : TextePersonneRencontre(base, session, p, colonne);
    } else {
      k.Premiere = TextePersonneRencontre(base, session, p, "ColResponsableNom");
      k.Seconde = TextePersonneRencontre(base, session, p, "ColResponsablePrenom");
    }
    cles.push_back(std::move(k));
  }
  // People with equal keys keep their incoming order. Texts are compared byte by byte, so capitals
  // come before small letters.
  std::ranges::stable_sort(cles, [](const TCle& a, const TCle& b) {
    return std::tie(a.Premiere, a.Seconde) < std::tie(b.Premiere, b.Seconde);
  });
  // Both lists are rebuilt from the same keys, so a flag still belongs to the person at the same
  // index.
  lignes.clear();
  rouges.clear();
  for (const TCle& k : cles) lignes.push_back(k.Personne), rouges.push_back(k.Rouge);
}

// Returns a rank counted from 1, or -1 when every name sorts before the typed text.
int RangEleveTape(TNetBase* base, const std::vector<std::uint32_t>& lignes, std::string_view texte) {
  const auto majuscules = [](std::string_view t) {
    std::string m(t.substr(0, std::min<std::size_t>(t.size(), 25)));
    // The cast to unsigned char is required, since toupper is undefined for the negative values
    // accented bytes can have.
    for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return m;
  };
  const std::string cherche = majuscules(texte);
  int rang = -1;
  std::string meilleur;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::string nom = majuscules(eleve::Texte(base, lignes[i], eleve::TexteEleve::Nom));
    // Keeps the smallest name not below the typed text, so the rows need not be sorted and the
    // match need not be a prefix. Among DUBOIS, DURAND and MARTIN, "du" finds DUBOIS and "e" finds
    // MARTIN. Equal names keep the first row.
    if (nom < cherche || (rang >= 0 && nom >= meilleur)) continue;
    meilleur = nom, rang = static_cast<int>(i) + 1;
  }
  return rang;
}

std::string& ColonneTriElevesRencontre() {
  // One value shared by all callers for the life of the program, changed through the returned
  // reference. It starts empty, which the sort above takes as the name column.
  static std::string colonne;
  return colonne;
}

std::string TexteElevesSansResponsable(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  // One flagged student is enough for the message, and the text does not say which student it is.
  for (const TLigneListeEleveRencontre& l : ElevesListeRencontre(base, session, classe))
    if (l.SansResponsable)
      return TraduireOuCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
             TraduireOuCle("FicAffOngletResponsableDesideratasRencontreSansSelec2");
  return {};
}

}  // namespace brevanor
