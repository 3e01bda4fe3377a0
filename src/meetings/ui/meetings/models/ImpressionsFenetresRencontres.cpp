/*
 * Answers the meeting prints by reading the meeting tables and the context the windows keep per
 * base. Teacher and guardian numbers, gathered from a selection, a session or a whole table, pass
 * through ifrParNom, which orders them and drops repeats. Meetings pass through RencontreImpDe,
 * which turns a stored record into a print value with its defaults applied, and ifrVoeu joins that
 * value to a display row. The base and the services are asked for again by each method that needs
 * them, so answers follow the windows; only the student list stays in the object between calls.
 */
#include "meetings/ui/meetings/models/ImpressionsFenetresRencontres.h"

#include <algorithm>
#include <set>

#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/models/ListeRencontres.h"
#include "meetings/ui/meetings/models/TableRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"

namespace brevanor {

namespace {

// The format of a teacher's civility and name.
constexpr std::int32_t FormatCiviliteNomProfesseur = 2;

// The numbers of a table in the order of one of its indexes, kept when the test answers.
template <class F>
std::vector<std::uint32_t> ifrParNom(const std::vector<std::uint32_t>& elements, TNetGenre* table, F&& garder) {
  // Pairs sort by index position first and by number on a tie. With 7 at position 2 and 4 at
  // position 1, the input 7, 4, 7 sorts to (1,4), (2,7), (2,7) and gives 4, 7.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
  for (const std::uint32_t e : elements)
    if (garder(e)) v.emplace_back(PositionDansOrdre(table, e), e);
  std::ranges::sort(v);
  std::vector<std::uint32_t> r;
  // Copies of one number share a position, so the sort puts them side by side and comparing with
  // the last kept number is enough.
  for (const auto& [position, e] : v)
    if (r.empty() || r.back() != e) r.push_back(e);
  return r;
}

}  // namespace

TRencontreImp RencontreImpDe(TNetBase* base, std::uint32_t rencontre) {
  TRencontreImp r;
  TypeRencontre lu;
  // An unreadable record gives the default-built value; TexteContenuRencontre recognises that case
  // by Numero being 0.
  if (!TRencontre::LireArticle(base, rencontre, lu)) return r;
  TypeSessionRencontre s;
  // The meeting is bounded by its session's window. When the session can't be read, start 0 and
  // length 0 are passed instead of fields the read did not fill.
  const bool session = LireSessionRencontreBornee(base, lu.PointeurSessionRencontre, s);
  const TypeRencontre a = RencontreBornee(lu, session ? s.DebutSession : 0, session ? s.Duree : 0);
  r.Numero = rencontre;
  r.Session = a.PointeurSessionRencontre;
  r.Eleve = a.PointeurEleve;
  r.Professeur = a.PointeurProfesseur;
  r.Matiere = a.PointeurMatiere;
  // The state is settled before the place, because the next line asks r itself whether it is
  // placed.
  r.Etat = a.Etat == ValeurRencontreInconnue ? EtatRencontreNonPlacee : a.Etat;
  r.Place = r.EstPlacee() ? static_cast<std::int32_t>(a.Place) : PlaceRencontreAucune;
  // Capped while still unsigned, so a huge stored duration becomes 999 and can't turn negative in
  // the cast; 1200 gives 999, 45 stays 45.
  r.Duree = static_cast<std::int32_t>(std::min<std::uint32_t>(a.Duree, 999));
  // An unknown wish, from the student's side or the teacher's, counts as VoeuSouhaite.
  r.VoeuEleve = a.VoeuEleve == ValeurRencontreInconnue ? VoeuSouhaite : a.VoeuEleve;
  r.VoeuProfesseur = a.VoeuProfesseur == ValeurRencontreInconnue ? VoeuSouhaite : a.VoeuProfesseur;
  r.EstIndispensable = a.EstIndispensable != 0;
  r.Responsables = ResponsablesDeRencontre(base, rencontre);
  return r;
}

// Keeps the two functions, not their results. Either may be empty: Base and Selection test them
// before calling.
TRencontresImpFenetres::TRencontresImpFenetres(std::function<TNetBase*()> base,
                                               std::function<IServicesRencontres*()> services)
    : SourceBase(std::move(base)), SourceServices(std::move(services)) {}

TNetBase* TRencontresImpFenetres::Base() { return SourceBase ? SourceBase() : nullptr; }

std::vector<std::uint32_t> TRencontresImpFenetres::Selection(std::uint8_t genre) {
  IServicesRencontres* s = SourceServices ? SourceServices() : nullptr;
  return s != nullptr ? s->ElementsSelectionnesGenre(genre) : std::vector<std::uint32_t>{};
}

std::uint32_t TRencontresImpFenetres::SessionCourante() { return SessionRencontreCourante(Base()); }

// 0 means no class filter, and is also the answer without a base.
std::uint32_t TRencontresImpFenetres::ClasseChoisie() {
  TNetBase* base = Base();
  return base != nullptr ? ContexteRencontres(base).ClasseRencontreCourante : 0;
}

// Gives one entry per readable meeting, so a student with three meetings appears three times;
// callers must expect repeats.
std::vector<std::uint32_t> TRencontresImpFenetres::ElevesAvecRencontre(std::uint32_t session) {
  std::vector<std::uint32_t> eleves;
  TypeRencontre a;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(Base(), session))
    if (TRencontre::LireArticle(Base(), n, a)) eleves.push_back(a.PointeurEleve);
  return eleves;
}

std::vector<std::uint32_t> TRencontresImpFenetres::ClassesDeSession(std::uint32_t session) {
  return ClassesDeSessionRencontre(Base(), session);
}

// Gives row numbers counted from 1, in the order of the student list and not of the selection:
// selected students at indexes 0 and 2 give 1 and 3. It reads Liste as it was last filled through
// ListeEleves.
std::vector<std::int32_t> TRencontresImpFenetres::LignesElevesSelectionnees() {
  const std::vector<std::uint32_t> choisis = Selection(GenreElevesRencontre);
  std::vector<std::int32_t> lignes;
  for (std::size_t i = 0; i < Liste.Lignes.size(); ++i)
    if (std::ranges::find(choisis, Liste.Lignes[i].Eleve) != choisis.end())
      lignes.push_back(static_cast<std::int32_t>(i + 1));
  return lignes;
}

// The flag picks the source: 1 the window's selection, 4 the current session's meetings under the
// class filter, 8 the whole table. Any other value gives an empty list.
std::vector<std::uint32_t> TRencontresImpFenetres::Professeurs(std::uint8_t drapeau, std::uint8_t option) {
  (void)option;
  TNetBase* base = Base();
  std::vector<std::uint32_t> tous;
  if (drapeau == 1) {
    tous = Selection(GenreProfesseursRencontre);
  } else if (drapeau == 4) {
    const std::uint32_t classe = ClasseChoisie();
    TypeRencontre a;
    // A teacher is added once per meeting here; ifrParNom removes the repeats at the end.
    for (const std::uint32_t n : TRencontre::RencontresDeSession(base, SessionCourante()))
      if (TRencontre::LireArticle(base, n, a) && (classe == 0 || a.PointeurClasse == classe))
        tous.push_back(a.PointeurProfesseur);
  } else if (drapeau == 8) {
    const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
    (void)TAccesProfesseurs::PourChaque(base, 3, [&tous, vide](std::uint32_t p) {
      if (p != vide) tous.push_back(p);
      return false;
    });
  }
  // The existence test drops numbers that have no teacher record, whichever source they came from.
  return ifrParNom(tous, TAccesProfesseurs::Table(base),
                   [base](std::uint32_t p) { return TAccesProfesseurs::Existe(base, p); });
}

// Uses the same flag values as Professeurs, but flag 4 goes from classes to students to guardians
// instead of reading the meetings.
std::vector<std::uint32_t> TRencontresImpFenetres::Responsables(std::uint8_t drapeau) {
  TNetBase* base = Base();
  std::vector<std::uint32_t> tous;
  if (drapeau == 1) {
    tous = Selection(GenreResponsablesRencontre);
  } else if (drapeau == 4) {
    // The guardians of the students of the class filter, else of every class of the session.
    const std::uint32_t classe = ClasseChoisie();
    const std::vector<std::uint32_t> classes =
        classe != 0 ? std::vector<std::uint32_t>{classe} : ClassesDeSessionRencontre(base, SessionCourante());
    for (const std::uint32_t c : classes)
      for (const std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, 2, c)) {
        TypeResponsablesEleve re;
        // A result of 0 skips the student, so re is read only after an answer. A guardian number
        // of 0 is an empty slot, and a guardian shared by two students is reduced to one entry by
        // ifrParNom.
        if (TResponsablesEleve::PourEleve(base, e, &re) == 0) continue;
        for (const std::uint32_t g : {re.Responsable1, re.Responsable2})
          if (g != 0) tous.push_back(g);
      }
  } else if (drapeau == 8) {
    if (TNetGenre* table = TAccesResponsables::Table(base)) tous = NumerosSelonIndex(table, 1);
  }
  return ifrParNom(tous, TAccesResponsables::Table(base),
                   [base](std::uint32_t g) { return TAccesResponsables::Existe(base, g); });
}

std::optional<TSessionRencontreImp> TRencontresImpFenetres::Session(std::uint32_t session) {
  TypeSessionRencontre s;
  if (!LireSessionRencontreBornee(Base(), session, s)) return std::nullopt;
  return TSessionRencontreImp{LireTexteCourt(&s.Libelle), s.Jour, s.DebutSession, s.Duree, s.DureeRencontre};
}

std::vector<TRencontreImp> TRencontresImpFenetres::RencontresProfesseur(std::uint32_t session,
                                                                        std::uint32_t professeur) {
  std::vector<TRencontreImp> r;
  for (const std::uint32_t n : RencontresDeProfesseurDansSession(Base(), professeur, session))
    r.push_back(RencontreImpDe(Base(), n));
  return r;
}

std::vector<TRencontreImp> TRencontresImpFenetres::RencontresResponsable(std::uint32_t session,
                                                                         std::uint32_t responsable) {
  std::vector<std::uint32_t> numeros = RencontresDeResponsableDansSession(Base(), responsable, session);
  // Sorted by meeting number, whereas the teacher and student versions keep the order their lookup
  // returns.
  std::ranges::sort(numeros);
  std::vector<TRencontreImp> r;
  for (const std::uint32_t n : numeros) r.push_back(RencontreImpDe(Base(), n));
  return r;
}

std::vector<TRencontreImp> TRencontresImpFenetres::RencontresEleve(std::uint32_t session, std::uint32_t eleve) {
  std::vector<TRencontreImp> r;
  for (const std::uint32_t n : TRencontre::RencontresDEleveDansSession(Base(), eleve, session))
    r.push_back(RencontreImpDe(Base(), n));
  return r;
}

std::string TRencontresImpFenetres::SalleProfesseur(std::uint32_t professeur, std::uint32_t session) {
  return TRelationSessionRencontreProfSalle::NomSalleDuProfesseur(Base(), professeur, session);
}

// Fills a table of its own for this call. The second value of a column is the first bound
// MemeSalleAutour gives for it when grouping by room, and 0 otherwise.
std::vector<TColonnePlanningRencontreImp> TRencontresImpFenetres::ColonnesPlanning() {
  TTableRencontres table;
  const bool regrouper = RegroupementParSalle();
  table.Remplir(Base(), SessionCourante(), ClasseChoisie(), regrouper);
  std::vector<TColonnePlanningRencontreImp> colonnes;
  for (std::size_t k = 0; k < table.Colonnes().size(); ++k)
    colonnes.push_back({table.Colonnes()[k].Professeur, regrouper ? table.MemeSalleAutour(k).first : 0});
  return colonnes;
}

bool TRencontresImpFenetres::RegroupementParSalle() {
  TNetBase* base = Base();
  return base != nullptr && ContexteRencontres(base).RegrouperParSalle;
}

namespace {

TVoeuRencontreImp ifrVoeu(const TypeLigneRencontre& l, TRencontreImp r) {
  TVoeuRencontreImp v;
  v.Rencontre = std::move(r);
  // The row's place replaces the one read from the record, but only for a placed meeting; others
  // keep the no-place value. The test is made on v.Rencontre because r has just been moved from.
  v.Rencontre.Place = v.Rencontre.EstPlacee() ? l.Place : PlaceRencontreAucune;
  v.Classe = l.Classe;
  v.Salle = l.NomSalle;
  v.NomEleve = l.NomEleve;
  v.Priorite = l.Priorite;
  return v;
}

}  // namespace

// Rows come in the order the shared context holds them, and nothing is loaded or sorted here. Each
// meeting's record is read again to go with its row.
std::vector<TVoeuRencontreImp> TRencontresImpFenetres::LignesListeRencontres() {
  TNetBase* base = Base();
  std::vector<TVoeuRencontreImp> lignes;
  if (base == nullptr) return lignes;
  const TLignesRencontres& rangees = ContexteRencontres(base).LignesRencontres;
  for (std::size_t i = 0; i < rangees.Nombre(); ++i)
    lignes.push_back(ifrVoeu(rangees.Ligne(i), RencontreImpDe(base, rangees.Ligne(i).Rencontre)));
  return lignes;
}

std::string TRencontresImpFenetres::ColonneTri(std::int32_t genre) {
  TNetBase* base = Base();
  if (base == nullptr) return {};
  // Only the three people genres have their own sort column; any other value falls back to the
  // meetings' genre, so the narrowing cast is applied to known values only.
  const bool personnes = genre == GenreProfesseursRencontre || genre == GenreElevesRencontre ||
                         genre == GenreResponsablesRencontre;
  return TModeleListeRencontres(base, nullptr, personnes ? static_cast<std::uint8_t>(genre) : GenreRencontres)
      .ColonneTri();
}

// Keeps the indispensable meetings, builds and sorts rows of its own for them, then pairs each row
// with the caller's value. The windows' shared rows are left untouched.
std::vector<TVoeuRencontreImp> TRencontresImpFenetres::TableVoeux(const std::vector<TRencontreImp>& rencontres,
                                                                  std::string_view colonneTri) {
  TNetBase* base = Base();
  std::vector<TVoeuRencontreImp> table;
  if (base == nullptr) return table;
  const std::uint32_t classe = ClasseChoisie();
  std::vector<std::uint32_t> numeros;
  for (const TRencontreImp& r : rencontres)
    if (r.EstIndispensable) numeros.push_back(r.Numero);
  TLignesRencontres lignes;
  lignes.AjouterRencontres(base, numeros, classe);
  lignes.Trier(base, colonneTri, GenreRencontres);
  for (std::size_t i = 0; i < lignes.Nombre(); ++i) {
    const TypeLigneRencontre& l = lignes.Ligne(i);
    // Sorting breaks the match between row index and input index, so the value is found by meeting
    // number. From inputs 12, 5, 9 with 5 not indispensable, rows sorted as 9, 12 still get their
    // own values. A row whose number isn't among the inputs is dropped.
    const auto r = std::ranges::find_if(rencontres, [&l](const TRencontreImp& x) { return x.Numero == l.Rencontre; });
    if (r != rencontres.end()) table.push_back(ifrVoeu(l, *r));
  }
  return table;
}

std::string TRencontresImpFenetres::TexteContenuRencontre(std::uint32_t rencontre, std::int32_t position) {
  TNetBase* base = Base();
  const TRencontreImp r = RencontreImpDe(base, rencontre);
  // Stops before the lookups below when the meeting could not be read, so its cells stay empty.
  if (r.Numero == 0) return {};
  switch (position) {
    case 0: return NomPrenomClasseEleve(base, r.Eleve);
    case 1: return ResponsablesRencontre(base, r);
    case 2: return CodeMatiereRencontre(base, r.Matiere);
    case 3: return SalleProfesseur(r.Professeur, r.Session);
    case 4: return NomProfesseurRencontre(base, r.Professeur, FormatCiviliteNomProfesseur);
    default: return {};
  }
}

}  // namespace brevanor
