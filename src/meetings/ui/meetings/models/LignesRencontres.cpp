// The meeting rows: admission, filling by genre, sorting by one table of keys.
#include "meetings/ui/meetings/models/LignesRencontres.h"

#include <algorithm>
#include <cmath>

#include "core/services/Qo.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
using C = TCleTriRencontre;
// The ordering index of the resource tables.
constexpr std::int32_t IndexOrdre = 3;
}  // namespace

// Trier looks a column up here by name and compares the rows on the first key, then on the second.
// Two meetings starting at the same minute therefore come out in teacher order, and those of one
// teacher in student order under ColNomProfesseur.
const TColonneTriRencontre ColonnesTriRencontres[16] = {
    {"ColDebutRencontre", C::Place, C::Professeur},
    {"ColDureeRencontre", C::Duree, C::Professeur},
    {"ColEtatRencontre", C::Etat, C::Professeur},
    {"ColNomProfesseur", C::Professeur, C::Eleve},
    {"ColVoeuProfesseur", C::VoeuProfesseur, C::Professeur},
    {"ColNomEleve", C::Eleve, C::Professeur},
    {"ColVoeuEleve", C::VoeuEleve, C::Professeur},
    {"ColResponsable", C::Responsable, C::Professeur},
    {"ColMatiereRencontre", C::Matiere, C::Professeur},
    {"ColSalleRencontre", C::Salle, C::Professeur},
    {"ColClasseEleve", C::Classe, C::Eleve},
    {"ColVoeuFacultatif", C::VoeuEgalFacultatif, C::Professeur},
    {"ColVoeuSouhaite", C::VoeuEgalSouhaite, C::Professeur},
    {"ColVoeuIndispensable", C::VoeuEgalIndispensable, C::Professeur},
    {"ColVoeuPasRencontre", C::VoeuEgalPasRencontre, C::Professeur},
    {"ColPrioriteRencontre", C::Priorite, C::Professeur},
};

// In mode 0 a no-meeting wish refuses the meeting, unless it is both required and extracted, which
// overrides the wish. Mode 1 asks only for required. Every other value, such as the 4 passed by
// TModeleListeRencontres::Remplir, asks for both marks.
bool RencontreAdmise(const TypeRencontre& r, const TFiltreLigneRencontre& filtre) {
  const bool requiseEtExtraite = r.EstIndispensable != 0 && r.Extraite != 0;
  if (filtre.Mode == 0) {
    // A wish counts only when its own exclusion flag is set, so a filter with both flags false
    // admits every meeting in mode 0.
    const bool refusee = (filtre.ExclureVoeuEleve && r.VoeuEleve == VoeuAucuneRencontre) ||
                         (filtre.ExclureVoeuProfesseur && r.VoeuProfesseur == VoeuAucuneRencontre);
    return !refusee || requiseEtExtraite;
  }
  if (filtre.Mode == 1) return r.EstIndispensable != 0;
  return requiseEtExtraite;
}

// Works on a copy, so the record read stays as it was. With a session starting at 480 for 120
// minutes, the end is 600: a meeting of 15 minutes at 585 is kept, while one at 590 would end at
// 605 and loses its place.
TypeRencontre RencontreBornee(const TypeRencontre& r, std::int32_t debutSession, std::int32_t dureeSession) {
  TypeRencontre b = r;
  // The sums are made in 64 bits, so that a huge start or length read from the base cannot wrap
  // round and pass the tests below.
  const std::int64_t place = r.Place, duree = r.Duree;
  const std::int64_t fin = static_cast<std::int64_t>(debutSession) + dureeSession;
  const bool dureeValide = duree >= 3 && duree <= 30;
  // Only the start is dropped. The length stays as read even when it is the reason, which is why
  // Ajouter caps it separately.
  if (place >= MinutesParJour || !dureeValide || place < debutSession || place + duree > fin ||
      place + duree > MinutesParJour)
    b.Place = PlaceRencontreAucune;
  if (b.Etat > EtatRencontreNonPlacee) b.Etat = ValeurRencontreInconnue;
  // A placed state without a place is shown as not placed.
  if (b.Place == PlaceRencontreAucune && TRencontre::EstPlacee(b)) b.Etat = EtatRencontreNonPlacee;
  if (b.VoeuEleve > VoeuAucuneRencontre) b.VoeuEleve = ValeurRencontreInconnue;
  if (b.VoeuProfesseur > VoeuAucuneRencontre) b.VoeuProfesseur = ValeurRencontreInconnue;
  return b;
}

// Gives the sort a number in place of a name. A missing table, a table without a cursor or record
// number 0 all give 0, so rows lacking that element sort ahead of position 1.
std::uint32_t PositionDansOrdre(TNetGenre* table, std::uint32_t numero) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return 0;
  return TypeQo::PositionDeArticle(table->Curseur(), numero, IndexOrdre);
}

// Reads every meeting of the session and keeps the teacher's, in the order the session gives them.
// Calling it for 3 teachers over 200 meetings costs 600 reads.
std::vector<std::uint32_t> RencontresDeProfesseurDansSession(TNetBase* base, std::uint32_t professeur,
                                                             std::uint32_t session) {
  std::vector<std::uint32_t> s;
  TypeRencontre r;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session))
    if (TRencontre::LireArticle(base, n, r) && r.PointeurProfesseur == professeur) s.push_back(n);
  return s;
}

// The one way a row enters the model. It uses DateSession, DebutSession and DureeSession, so each
// caller must set them from the meeting's session beforehand. An unreadable, filtered or already
// present meeting adds nothing.
void TLignesRencontres::Ajouter(TNetBase* base, std::uint32_t rencontre, const TFiltreLigneRencontre& filtre,
                                std::uint32_t classe) {
  TypeRencontre lu;
  if (!TRencontre::LireArticle(base, rencontre, lu)) return;
  if (classe != 0 && lu.PointeurClasse != classe) return;
  // The number is inserted last, once the meeting is admitted: a refused one is not marked present
  // and a later fill with a looser filter can still add it. The set also keeps a meeting reached
  // through two selected people down to one row.
  if (!RencontreAdmise(lu, filtre) || !Presentes.insert(rencontre).second) return;
  // Admission judged the record as read; from here on only the bounded copy feeds the state, the
  // start and the wishes of the row.
  const TypeRencontre r = RencontreBornee(lu, DebutSession, DureeSession);
  TypeLigneRencontre l;
  l.DateSession = DateSession;
  l.Etat = r.Etat;
  l.Place = static_cast<std::int32_t>(r.Place);
  // The cap comes before the conversion to a signed type, since a very large unsigned length could
  // otherwise turn negative.
  l.Duree = static_cast<std::int32_t>(std::min<std::uint32_t>(r.Duree, 999));
  l.Professeur = r.PointeurProfesseur;
  l.NomProfesseur = TexteCoupe(TAccesProfesseurs::GetNom(base, l.Professeur), 30);
  // The room is not taken from the meeting record: it belongs to the teacher for that session, so
  // all the teacher's rows of one session get it from the same relation.
  l.Salle = TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, l.Professeur, r.PointeurSessionRencontre);
  l.NomSalle = TexteCoupe(TRelationSessionRencontreProfSalle::NomSalleDuProfesseur(base, l.Professeur,
                                                                                 r.PointeurSessionRencontre),
                          15);
  l.Eleve = r.PointeurEleve;
  l.NomEleve = TexteCoupe(eleve::GetNomPrenom(base, l.Eleve), 50);
  l.Classe = r.PointeurClasse;
  l.Rencontre = rencontre;
  l.Matiere = r.PointeurMatiere;
  const std::vector<std::uint32_t> responsables = ResponsablesDeRencontre(base, rencontre);
  // The two guardians are kept by ascending record number, whatever order the relation gives: {42,
  // 17} yields 17 then 42. They are thus not the student's first and second guardian, and a third
  // one would not be kept.
  std::vector<std::uint32_t> tries = responsables;
  std::ranges::sort(tries);
  if (!tries.empty()) l.Responsable1 = tries[0];
  if (tries.size() > 1) l.Responsable2 = tries[1];
  l.VoeuEleve = r.VoeuEleve;
  l.VoeuProfesseur = r.VoeuProfesseur;
  l.Priorite = TRencontre::ClassePrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve);
  Rangees.push_back(std::move(l));
  // Ordre holds indexes and not pointers, because Rangees may move its rows in memory as it grows.
  // Sorting permutes Ordre alone.
  Ordre.push_back(Rangees.size() - 1);
}

// Empties the rows before reading the session, so an unreadable session leaves an empty list and
// not the previous one. The rows come out unsorted with both keys at 0; the caller runs Trier
// afterwards.
void TLignesRencontres::Remplir(TNetBase* base, std::uint32_t session, const TSourceLignesRencontres& source) {
  Vider();
  TypeSessionRencontre s;
  if (!LireSessionRencontreBornee(base, session, s)) return;
  DateSession = std::floor(s.Jour);
  DebutSession = s.DebutSession;
  DureeSession = s.Duree;
  // No wish excludes anything here, so mode 0 takes every meeting the genre reaches.
  const TFiltreLigneRencontre filtre{false, false, source.Mode};
  switch (source.Genre) {
    case GenreRencontres:
      for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) Ajouter(base, n, filtre, source.Classe);
      break;
    case GenreProfesseursRencontre:
      for (const std::uint32_t p : source.Selection)
        for (const std::uint32_t n : RencontresDeProfesseurDansSession(base, p, session))
          Ajouter(base, n, filtre, source.Classe);
      break;
    case GenreElevesRencontre:
      for (const std::uint32_t e : source.Selection) {
        // Option 3 goes straight from the student to the meetings. The others go through one
        // guardian, the first for 1 and the second for any other value, and a student without that
        // guardian adds no row.
        if (source.OptionResponsables == 3) {
          for (const std::uint32_t n : TRencontre::RencontresDEleveDansSession(base, e, session))
            Ajouter(base, n, filtre, source.Classe);
          continue;
        }
        TypeResponsablesEleve re;
        if (TResponsablesEleve::PourEleve(base, e, &re) == 0) continue;
        const std::uint32_t g = source.OptionResponsables == 1 ? re.Responsable1 : re.Responsable2;
        if (g == 0) continue;
        for (const std::uint32_t n : RencontresDeResponsableEtEleve(base, g, e, session))
          Ajouter(base, n, filtre, source.Classe);
      }
      break;
    case GenreResponsablesRencontre:
      for (const std::uint32_t g : source.Selection)
        for (const std::uint32_t n : RencontresDeResponsableDansSession(base, g, session))
          Ajouter(base, n, filtre, source.Classe);
      break;
    default:
      break;
  }
}

// Does not call Vider, so successive calls gather several teachers into one table. When
// exclureVoeuEleve is set the class filter is not applied.
void TLignesRencontres::RemplirRencontresProfesseur(TNetBase* base, std::uint32_t session, std::uint32_t professeur,
                                                    bool exclureVoeuEleve, std::uint32_t classe) {
  TypeSessionRencontre s;
  if (!LireSessionRencontreBornee(base, session, s)) return;
  DateSession = std::floor(s.Jour), DebutSession = s.DebutSession, DureeSession = s.Duree;
  for (const std::uint32_t n : RencontresDeProfesseurDansSession(base, professeur, session))
    Ajouter(base, n, {false, exclureVoeuEleve, 0}, exclureVoeuEleve ? 0 : classe);
}

// Follows the same guardian options as Remplir for one student, keeping the rows already there.
// exclureVoeuProfesseur and sansClasse act only with option 3; the path through a single guardian
// filters by class alone.
void TLignesRencontres::RemplirRencontresEleve(TNetBase* base, std::uint32_t session, std::uint32_t eleve,
                                               std::uint8_t option, bool exclureVoeuProfesseur, bool sansClasse,
                                               std::uint32_t classe) {
  TypeSessionRencontre s;
  if (!LireSessionRencontreBornee(base, session, s)) return;
  DateSession = std::floor(s.Jour), DebutSession = s.DebutSession, DureeSession = s.Duree;
  if (option == 3) {
    for (const std::uint32_t n : TRencontre::RencontresDEleveDansSession(base, eleve, session))
      Ajouter(base, n, {exclureVoeuProfesseur, false, 0}, sansClasse ? 0 : classe);
    return;
  }
  TypeResponsablesEleve re;
  if (TResponsablesEleve::PourEleve(base, eleve, &re) == 0) return;
  const std::uint32_t g = option == 1 ? re.Responsable1 : re.Responsable2;
  if (g == 0) return;
  for (const std::uint32_t n : RencontresDeResponsableEtEleve(base, g, eleve, session))
    Ajouter(base, n, {false, false, 0}, classe);
}

// The meetings may come from different sessions, so the session bounds are reloaded before each
// one is added. A meeting or session that cannot be read is skipped and the loop goes on.
void TLignesRencontres::AjouterRencontres(TNetBase* base, const std::vector<std::uint32_t>& rencontres,
                                          std::uint32_t classe) {
  TypeRencontre a;
  for (const std::uint32_t n : rencontres) {
    TypeSessionRencontre s;
    if (!TRencontre::LireArticle(base, n, a) || !LireSessionRencontreBornee(base, a.PointeurSessionRencontre, s))
      continue;
    DateSession = std::floor(s.Jour), DebutSession = s.DebutSession, DureeSession = s.Duree;
    Ajouter(base, n, {false, false, 0}, classe);
  }
}

// Computes the keys of all rows, then reorders them. With an unknown column the first key is left
// alone and the second becomes the teacher: freshly filled rows, whose first key is 0, end up in
// teacher order.
void TLignesRencontres::Trier(TNetBase* base, std::string_view colonne, std::uint8_t genre) {
  const std::string nom = TexteCoupe(colonne, 30);
  const TColonneTriRencontre* c = nullptr;
  for (const TColonneTriRencontre& k : ColonnesTriRencontres)
    if (nom == k.Nom) c = &k;
  const auto valeur = [&](TCleTriRencontre cle, const TypeLigneRencontre& l) -> std::int32_t {
    const std::uint8_t voeu = genre == GenreProfesseursRencontre ? l.VoeuProfesseur : l.VoeuEleve;
    // Brings the rows with the wanted wish to the top and orders the rest by wish. For a wanted
    // value of 2, wishes 0, 1, 2, 3 give keys 1, 2, 0, 4; without the added 1, wish 0 would tie
    // with the match.
    const auto egal = [voeu](std::uint8_t v) { return voeu == v ? 0 : voeu + 1; };
    switch (cle) {
      case C::Aucune: return 0;
      case C::Place: return l.Place;
      case C::Duree: return l.Duree;
      case C::Etat: return l.Etat;
      case C::Professeur: return static_cast<std::int32_t>(PositionDansOrdre(TAccesProfesseurs::Table(base), l.Professeur));
      case C::VoeuProfesseur: return l.VoeuProfesseur;
      case C::Eleve: return static_cast<std::int32_t>(PositionDansOrdre(TEleve::Table(base), l.Eleve));
      case C::VoeuEleve: return l.VoeuEleve;
      case C::Responsable:
        return static_cast<std::int32_t>(PositionDansOrdre(TAccesResponsables::Table(base),
                                                           l.Responsable1 != 0 ? l.Responsable1 : l.Responsable2));
      case C::Matiere: return static_cast<std::int32_t>(PositionDansOrdre(TMatiere::Table(base), l.Matiere));
      case C::Salle: return static_cast<std::int32_t>(PositionDansOrdre(TAccesSalles::Table(base), l.Salle));
      case C::Classe: return static_cast<std::int32_t>(PositionDansOrdre(TAccesClasses::Table(base), l.Classe));
      case C::VoeuEgalFacultatif: return egal(VoeuFacultatif);
      case C::VoeuEgalSouhaite: return egal(VoeuSouhaite);
      case C::VoeuEgalIndispensable: return egal(VoeuIndispensable);
      case C::VoeuEgalPasRencontre: return egal(VoeuAucuneRencontre);
      case C::Priorite: return l.Priorite;
    }
    return 0;
  };
  // The keys are stored before sorting, so each index position is looked up once per row and not
  // at every comparison.
  for (TypeLigneRencontre& l : Rangees) {
    if (c != nullptr) l.Cle1 = valeur(c->Cle1, l);
    l.Cle2 = valeur(c != nullptr ? c->Cle2 : C::Professeur, l);
  }
  Classer();
}

// The sort is stable: rows equal on both keys keep the order they had before, including that of an
// earlier sort. Keys (5,2), (5,7), (6,1) stand in that order.
void TLignesRencontres::Classer() {
  std::ranges::stable_sort(Ordre, [this](std::size_t a, std::size_t b) {
    const TypeLigneRencontre &x = Rangees[a], &y = Rangees[b];
    return x.Cle1 != y.Cle1 ? x.Cle1 < y.Cle1 : x.Cle2 < y.Cle2;
  });
}

// The result is only good until the next sort or fill. Presentes lets a meeting in once, so the
// first match is the only one.
std::int32_t TLignesRencontres::Position(std::uint32_t rencontre) const {
  for (std::size_t i = 0; i < Ordre.size(); ++i)
    if (Rangees[Ordre[i]].Rencontre == rencontre) return static_cast<std::int32_t>(i);
  return -1;
}

// Rows added as 12, 7, 9 and sorted as 7, 9, 12 give 7, 9, 12 here, while RencontresAjoutees still
// gives 12, 7, 9, since sorting leaves Rangees untouched.
std::vector<std::uint32_t> TLignesRencontres::RencontresTriees() const {
  std::vector<std::uint32_t> s;
  for (const std::size_t i : Ordre) s.push_back(Rangees[i].Rencontre);
  return s;
}

std::vector<std::uint32_t> TLignesRencontres::RencontresAjoutees() const {
  std::vector<std::uint32_t> s;
  for (const TypeLigneRencontre& l : Rangees) s.push_back(l.Rencontre);
  return s;
}

}  // namespace brevanor
