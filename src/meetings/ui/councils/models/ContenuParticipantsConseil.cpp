// The council participant lists' rows: filling, occupation and TOP, sort keys, removal.
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/DeleguesAnciens.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"
#include "core/services/Qo.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/reference/LibellesRessources.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "model/orders/TableGenre.h"
#include "platform/Collation.h"
#include "platform/Dates.h"
#include "containers/ArraysValeurs.h"

namespace brevanor {

namespace {

// Sort key of rows with nothing to show in the sorted column. Ranks start at 1 and stay below it
// for any realistic list, so these rows come last, and among themselves by name.
constexpr std::int64_t cpcSansCle = 2147483647;
// A staff number a selection element keeps whole.
bool ElementPersonnelValide(std::uint32_t numero) { return numero != 0 && numero <= 0xFFFFu; }

std::string cpcCoupe(const std::string& texte) { return TexteCoupe(texte, LongueurNomParticipant); }

// The rank of each value in the order of the comparison (1 first).
template <typename Cle>
std::map<std::uint32_t, std::int64_t> cpcRangs(const std::vector<TLigneParticipantConseil>& lignes, Cle cle) {
  // Sorts row indices rather than rows, then turns each position into a rank keyed by the 0-based
  // row index. Rows named "B", "A", "C" give the order 1, 0, 2 and so the ranks 2, 1, 3. Equal
  // texts still get different, consecutive ranks, in the order the rows were added.
  std::vector<std::uint32_t> ordre(lignes.size());
  for (std::uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    return platform::ComparerTexteLocale(cle(lignes[a]), cle(lignes[b])) < 0;
  });
  std::map<std::uint32_t, std::int64_t> rangs;
  for (std::uint32_t k = 0; k < ordre.size(); ++k) rangs[ordre[k]] = k + 1;
  return rangs;
}

}  // namespace

std::int32_t CalculerTOP(const TTempsParticipant& t) {
  const std::int64_t occupe = t.I + t.K - t.H;
  // Also catches a session of zero places, so the divisor below is at least 2.
  if (occupe >= t.T) return TOPSansTempsLibre;
  // Doubling both sides gives the rounding without floating point. With 1 council place for 8 free
  // ones, (1 * 200 + 8) / 16 = 13, where the exact share is 12.5 %.
  const std::int64_t libre = t.T - occupe;
  // Halves up, in 64 bits.
  const std::int64_t top = (t.C * 200 + libre) / (2 * libre);
  // The share may exceed 100 % when the councils need more than the free places. The upper bound
  // stays one below TOPSansTempsLibre, so a computed share can't be taken for the "no free time"
  // mark.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(top, 0, TOPSansTempsLibre - 1));
}

// The two special values must be tested before the number is written, otherwise they would show as
// percentages.
std::string TOPEnTexte(std::int32_t top) {
  if (top == TOPSansTempsLibre) return "XXX";
  if (top == TOPSansValeur) return {};
  return std::to_string(top) + " %";
}

// The position of a key is its column number, used by the sort keys, by TexteColonne and by the
// direct indexes 4, 5 and 8 further down. Moving an entry means changing all of these. Position 0
// stands for no column.
const char* const ColonnesParticipantsConseil[11] = {
    "",  "ColParticipantCivilite", "ColParticipantNom", "ColParticipantPreNom", "ColParticipantOccupation",
    "ColParticipantTOP", "ColParticipantFonction", "ColParticipantClasse", "ColParticipantAttributPP",
    "ColParticipantAttribut", "ColParticipantDateNaissance"};

// An unknown key falls back to 2, the name column. The result alone therefore doesn't tell an
// unknown key from the name, and TexteColonne checks the key itself as well.
std::uint8_t ColonneTriParticipants(const std::string& cle) {
  for (std::uint8_t k = 1; k < 11; ++k)
    if (cle == ColonnesParticipantsConseil[k]) return k;
  return 2;
}

// Chooses the questions to ask before a deletion, from nA selected rows of which nL are free. They
// are asked in order and the first one accepted decides; its last field says whether only the free
// rows go. With 5 rows of which 3 are free, the first question carries 2 and covers all the rows,
// the second carries 3 and covers just the free ones. Inconsistent or empty counts give no
// question.
std::vector<TQuestionSuppression> QuestionsSuppression(std::uint32_t nA, std::uint32_t nL, bool enleve) {
  if (nA == 0 || nL > nA) return {};
  const std::uint32_t nO = nA - nL;
  const std::string p = "WinAffParticipantConseil";
  // Everything selected is free, and nL is at least 1 here since nA isn't 0.
  if (nO == 0)
    return {nL == 1 ? TQuestionSuppression{p + "ConfirmeSuppressionParticipantLibre", {}, true}
                    : TQuestionSuppression{p + "FormatSuppressionParticipantsLibres", nL, true}};
  if (nL == 0) {
    if (nO > 1) return {{p + "FormatSuppressionParticipantsOccupes", nO, false}};
    // The "enleve" wording exists just for a single occupied row selected without any free one; in
    // the other cases the flag has no effect.
    return {{p + (enleve ? "ConfirmeEnleveParticipantOccupe" : "ConfirmeSuppressionParticipantOccupe"), {}, false}};
  }
  // A mixed selection gets two questions: refusing to delete everything still leaves the choice of
  // deleting the free rows alone.
  std::vector<TQuestionSuppression> q;
  if (nO == 1) q.push_back({p + "ConfirmeSuppressionParticipantOccupeEtLibres", {}, false});
  else q.push_back({p + "SuppressionParticipantsOccupesEtLibres", nO, false});
  if (nL == 1) q.push_back({p + "ConfirmeSuppressionParticipantLibreMaisPasOccupes", {}, true});
  else q.push_back({p + "FormatSuppressionParticipantsLibresMaisPasOccupes", nL, true});
  return q;
}

// Puts the number in place of the first "%d" of the translated text. A text without that mark gets
// it at the end, such as " (3)", so the count is never lost.
std::string TexteQuestion(const TQuestionSuppression& q) {
  std::string t = TraduireOuCle(q.Cle);
  if (q.Nombre) {
    const std::size_t at = t.find("%d");
    if (at != std::string::npos) t.replace(at, 2, std::to_string(*q.Nombre));
    else t += " (" + std::to_string(*q.Nombre) + ")";
  }
  return t;
}

// ---- Rows

void TypeInfosAffichageListeParticipantsConseil::Remplir(bool modeSession) {
  // Rebuilds the list from nothing, so row numbers kept from an earlier filling no longer hold.
  // The session is settled before the first row is added, because AjouterParticipant computes the
  // occupation from SessionCalculee.
  Rangees.clear();
  TSessionLue lue;
  const std::uint32_t courante = ContexteSessionsConseil(Base).SessionConseilCourante;
  // Zero when no session is current, or when the current one can't be read or used. Rows are then
  // still listed outside session mode, but without occupation or TOP.
  SessionCalculee = courante != 0 && LireSessionBornee(Base, courante, lue) && lue.Utilisable ? courante : 0;
  if (modeSession) {
    if (SessionCalculee == 0) return;
    // A person who sits in several councils comes up several times here; AjouterParticipant keeps
    // the first and refuses the others.
    for (const std::uint32_t conseil : TConseilDeClasse::OrdreDeSession(Base, SessionCalculee))
      RemplirDepuisConseil(conseil);
  } else {
    // Genres() is a mask with one bit per genre: a value of 5 (binary 101) lists genres 0 and 2.
    for (std::uint8_t g = 0; g < NombreGenresParticipantConseil; ++g)
      if ((Genres() >> g) & 1u)
        for (const std::uint32_t n : ParticipantsDeGenre(g)) (void)AjouterParticipant(g, n);
  }
  // Keys are computed once all rows are present, since a rank depends on the whole list. The
  // column last chosen is kept across fillings.
  CalculerClesDeTri(Colonne);
}

// The delegate and guardian list narrows this result to the people whose flag is set.
std::vector<std::uint32_t> TypeInfosAffichageListeParticipantsConseil::ParticipantsDeGenre(std::uint8_t genre) const {
  return NumerosSelonIndex(TParticipantConseil::Table(Base, genre), 0);
}

// Takes the participants from the council's convocations. Teachers and presidents are tied to the
// council through its course instead, so their lists have their own version of this method.
void TypeInfosAffichageListeParticipantsConseil::RemplirDepuisConseil(std::uint32_t conseil) {
  for (const std::uint32_t n : TConvocationConseil::DeConseil(Base, conseil)) {
    TypeConvocationConseil c;
    // The genre is compared with the limit before it is used as a shift count; a larger value
    // would make the shift undefined.
    if (TConvocationConseil::LireArticle(Base, n, c) && c.GenreConvoque < NombreGenresParticipantConseil &&
        ((Genres() >> c.GenreConvoque) & 1u))
      (void)AjouterParticipant(c.GenreConvoque, c.RessourceConvoquee);
  }
}

// Adds a row at the end, so the numbers of the existing rows don't change. A zero number, a person
// already listed or one that LireParticipant refuses adds nothing. The new row has no sort key
// yet: the caller must run CalculerClesDeTri afterwards, as Remplir and Creer do.
bool TypeInfosAffichageListeParticipantsConseil::AjouterParticipant(std::uint8_t genre, std::uint32_t numero) {
  if (numero == 0 || Chercher(genre, numero) != 0) return false;
  TLigneParticipantConseil ligne;
  ligne.Genre = genre;
  ligne.Numero = numero;
  if (!LireParticipant(genre, numero, ligne)) return false;
  // LireParticipant receives the whole row to fill; setting the identity again guarantees that
  // Chercher finds the row under the genre and number asked for.
  ligne.Genre = genre;
  ligne.Numero = numero;
  ligne.Nom = cpcCoupe(ligne.Nom);
  ligne.Prenom = cpcCoupe(ligne.Prenom);
  // Computed once, when the row is added. Later changes to the session or its councils show after
  // a new filling.
  CalculerOccupation(ligne);
  Rangees.push_back(std::move(ligne));
  return true;
}

void TypeInfosAffichageListeParticipantsConseil::CalculerOccupation(TLigneParticipantConseil& ligne) const {
  // These two values remain when there is no usable session, and the text methods then show
  // nothing for them.
  ligne.Occupation = OccupationInfinie;
  ligne.TOP = TOPSansValeur;
  TSessionLue lue;
  const std::uint32_t s = SessionCalculee;
  if (s == 0 || !LireSessionBornee(Base, s, lue) || !lue.Utilisable) return;
  TTempsParticipant t;
  t.T = static_cast<std::int64_t>(lue.Article.JoursDansSession) * lue.Article.DureeParJour;
  // The unavailable places, bounded by the session's places.
  std::vector<bool> u = TIndisponibiliteParticipantConseil::MarquerPlaces(Base, s, ligne.Genre, ligne.Numero);
  // Brings the marks to exactly one per place of the session. Missing marks count as available,
  // and the loop over the hindering courses relies on this size when it reads u[k].
  u.resize(static_cast<std::size_t>(t.T), false);
  t.I = std::count(u.begin(), u.end(), true);
  // The councils of the session he takes part in.
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(Base, s)) {
    TypeCours cours;
    const std::uint32_t c = TConseilDeClasse::CoursDe(Base, conseil);
    // A council whose course can't be read adds nothing to the load.
    if (!TCours::Lire(Base, c, cours)) continue;
    bool participe = false;
    // Taking part is recorded in three ways: teachers by a relation with the council's course, the
    // president by a field of that course, everyone else by a convocation.
    if (ligne.Genre == GPC_Professeur)
      participe = !TRelationCoursRessource::RelationsDuCoursPourRessource(Base, c, GenreProfesseur, ligne.Numero).empty();
    else if (ligne.Genre == GPC_President)
      participe = cours.PresidentConseil == ligne.Numero;
    else
      participe = TConvocationConseil::ChercherParticipant(Base, ligne.Genre, ligne.Numero, conseil) != 0;
    // One council counts for at most a day's places: with 10 places a day, a council of 12 adds
    // 10.
    if (participe) t.C += std::min<std::int64_t>(cours.Duree, lue.Article.DureeParJour);
  }
  // The hindering courses of teachers and students, each place counted once.
  if (ligne.Genre == GPC_Professeur || ligne.Genre == GPC_Eleve) {
    std::vector<bool> pris(u.size(), false);
    (void)TCoursGenantSession::CoursGenantsDeRessource(
        Base, s, ligne.Genre, ligne.Numero, true, 0, [&](std::uint32_t cours) {
          (void)TCoursGenantSession::PlacesCoursDansSession(Base, s, cours, true, [&](const TPlacesSession& p) {
            // The end is worked out in 64 bits so that the addition can't wrap, and places beyond
            // the session are ignored.
            for (std::uint64_t k = p.Place; k < static_cast<std::uint64_t>(p.Place) + p.Duree && k < pris.size(); ++k) {
              if (pris[k]) continue;
              pris[k] = true;
              ++t.K;
              if (u[k]) ++t.H;
            }
            return false;
          });
          return false;
        });
  }
  ligne.TOP = CalculerTOP(t);
  ligne.Occupation = t.K + t.C;
}

// Returns the 1-based row numbers in display order and leaves Rangees as it is, so a row keeps its
// number whatever the sort. It compares integer keys, which CalculerClesDeTri must have set.
std::vector<std::uint32_t> TypeInfosAffichageListeParticipantsConseil::Ordre() const {
  std::vector<std::uint32_t> ordre(Rangees.size());
  for (std::uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i + 1;
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    const TLigneParticipantConseil &x = Rangees[a - 1], &y = Rangees[b - 1];
    // Equal keys are ordered by name, and rows with equal names keep the order in which they were
    // added.
    if (x.Cle != y.Cle) return x.Cle < y.Cle;
    return platform::ComparerTexteLocale(x.Nom, y.Nom) < 0;
  });
  return ordre;
}

// Rows are numbered from 1; 0 or a number past the end gives null. The pointer goes into the
// vector, so it must not be kept across a filling or an added row.
const TLigneParticipantConseil* TypeInfosAffichageListeParticipantsConseil::Ligne(std::uint32_t n) const {
  return n >= 1 && n <= Rangees.size() ? &Rangees[n - 1] : nullptr;
}

// Returns the 1-based row number, with 0 for "not listed". It walks all the rows, and each
// AjouterParticipant calls it to keep genre and number unique.
std::uint32_t TypeInfosAffichageListeParticipantsConseil::Chercher(std::uint8_t genre, std::uint32_t numero) const {
  for (std::uint32_t i = 0; i < Rangees.size(); ++i)
    if (Rangees[i].Genre == genre && Rangees[i].Numero == numero) return i + 1;
  return 0;
}

// Reduces every column to one integer per row: texts become ranks through cpcRangs, while numbers
// and dates are used directly. A smaller key comes first.
void TypeInfosAffichageListeParticipantsConseil::CalculerClesDeTri(std::uint8_t colonne) {
  // Column 0 is kept and gives all rows the key 0, which leaves them in name order. Anything above
  // 10 becomes the name column.
  Colonne = colonne <= 10 ? colonne : 2;
  std::map<std::uint32_t, std::int64_t> rangs;
  // cpcRangs hands over a row without its number, so Chercher finds the number again; this works
  // because genre and number are unique in the list.
  if (Colonne == 1) rangs = cpcRangs(Rangees, [&](const TLigneParticipantConseil& l) { return LibelleCiviliteLigne(Chercher(l.Genre, l.Numero)); });
  // The separator keeps the two fields apart: without it, "Martin" + "e" and "Martine" + "" would
  // join to the same text.
  if (Colonne == 2) rangs = cpcRangs(Rangees, [](const TLigneParticipantConseil& l) { return l.Nom + '\x01' + l.Prenom; });
  if (Colonne == 3) rangs = cpcRangs(Rangees, [](const TLigneParticipantConseil& l) { return l.Prenom + '\x01' + l.Nom; });
  if (Colonne == 6) rangs = cpcRangs(Rangees, [](const TLigneParticipantConseil& l) { return l.Fonction; });
  if (Colonne == 7) rangs = cpcRangs(Rangees, [&](const TLigneParticipantConseil& l) { return TAccesClasses::GetNom(Base, l.Classe); });
  for (std::uint32_t i = 0; i < Rangees.size(); ++i) {
    TLigneParticipantConseil& l = Rangees[i];
    switch (Colonne) {
      // An empty title would rank first as a text, so it gets the last key instead.
      case 1: l.Cle = LibelleCiviliteLigne(i + 1).empty() ? cpcSansCle : rangs[i]; break;
      case 2: case 3: l.Cle = rangs[i]; break;
      case 4: l.Cle = l.Occupation; break;
      // Negated so that the highest load comes first. Participants without free time come before
      // all computed percentages, which are capped below TOPSansTempsLibre.
      case 5: l.Cle = -static_cast<std::int64_t>(l.TOP); break;
      // Among the staff rows, the function is filled for GPC_Autre alone, so the other genres go
      // last.
      case 6: l.Cle = l.Genre == GPC_Autre ? rangs[i] : cpcSansCle; break;
      case 7: l.Cle = l.Classe != 0 && !TAccesClasses::GetNom(Base, l.Classe).empty() ? rangs[i] : cpcSansCle; break;
      case 8: case 9: {
        // Indexed by genre, so it must follow the genres' numbering. Genre 4 comes first, then 2,
        // 3, 1 and 0. All rows of one genre share a key and are ordered by name.
        static constexpr std::int64_t rang[] = {5, 4, 2, 3, 1};
        l.Cle = l.Genre < 5 ? rang[l.Genre] : cpcSansCle;
        break;
      }
      // Drops the time of day, so people born on the same day tie and are ordered by name.
      case 10: l.Cle = static_cast<std::int64_t>(std::floor(l.DateNaissance)); break;
      default: l.Cle = 0;
    }
  }
}

// Tells whether deleting the person touches councils. A teacher always counts as occupied, so a
// selection of teachers never has free rows. For the others no session is passed: a council in any
// session is enough, unlike in CalculerOccupation, which looks at one session.
bool TypeInfosAffichageListeParticipantsConseil::EstOccupe(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  if (l == nullptr) return false;
  if (l->Genre == GPC_Professeur) return true;
  if (l->Genre == GPC_President) return !TPresidentsConseil::CoursPresides(Base, l->Numero).empty();
  return !TConvocationConseil::DeParticipant(Base, l->Genre, l->Numero).empty();
}

void TypeInfosAffichageListeParticipantsConseil::RepartirSelection(const std::vector<std::uint32_t>& selection,
                                                                   std::vector<std::uint32_t>& tous,
                                                                   std::vector<std::uint32_t>& libres) const {
  // Numbers without a row and repeated numbers are dropped, so the counts shown in the questions
  // match the rows really treated. The free rows are a subset of all rows, both in the order of
  // the selection.
  tous.clear();
  libres.clear();
  std::set<std::uint32_t> vus;
  for (const std::uint32_t n : selection) {
    if (Ligne(n) == nullptr || !vus.insert(n).second) continue;
    tous.push_back(n);
    if (!EstOccupe(n)) libres.push_back(n);
  }
}

// Sorts out the selection, asks the questions, then deletes inside one transaction. It returns
// false when nothing valid is selected, when every question is refused or when the deletion fails.
// Rangees isn't changed here: the deleted people stay listed until the next Remplir.
bool TypeInfosAffichageListeParticipantsConseil::SupprimerSelection(
    const std::vector<std::uint32_t>& selection, const std::function<bool(const TQuestionSuppression&)>& question,
    TResultatParCode** resultat) {
  std::vector<std::uint32_t> tous, libres;
  RepartirSelection(selection, tous, libres);
  bool enleve = false;
  // The wording of the question depends on EstEnleve just when a single occupied row is selected.
  // The subtraction can't go below zero, since the free rows are among all the rows.
  if (tous.size() - libres.size() == 1)
    for (const std::uint32_t n : tous)
      if (EstOccupe(n)) enleve = EstEnleve(*Ligne(n));
  const std::vector<TQuestionSuppression> questions =
      QuestionsSuppression(static_cast<std::uint32_t>(tous.size()), static_cast<std::uint32_t>(libres.size()), enleve);
  const TQuestionSuppression* acceptee = nullptr;
  // Stops at the first question accepted; a refusal moves on to the next, narrower one.
  for (const TQuestionSuppression& q : questions)
    if (question(q)) {
      acceptee = &q;
      break;
    }
  if (acceptee == nullptr) return false;
  // The question accepted sets the extent: the free rows alone, or the whole selection.
  const std::vector<std::uint32_t> lignes = acceptee->SeulementLibres ? libres : tous;
  if (lignes.empty()) return false;
  return EssayerDansTransaction(Base, [&] { return SupprimerParticipants(lignes, resultat); });
}

// This and the next text methods return an empty text for a number without a row, so a view may
// ask for any number.
std::string TypeInfosAffichageListeParticipantsConseil::NomLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  return l != nullptr ? l->Nom : std::string();
}
std::string TypeInfosAffichageListeParticipantsConseil::PrenomLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  return l != nullptr ? l->Prenom : std::string();
}
std::string TypeInfosAffichageListeParticipantsConseil::LibelleCiviliteLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  return l != nullptr ? TParticipantConseil::GetLibelleCivilite(Base, l->Genre, l->Numero) : std::string();
}
std::string TypeInfosAffichageListeParticipantsConseil::ClasseLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  return l != nullptr && l->Classe != 0 ? TAccesClasses::GetNom(Base, l->Classe) : std::string();
}
std::string TypeInfosAffichageListeParticipantsConseil::TOPLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  return l != nullptr ? TOPEnTexte(l->TOP) : std::string();
}
// Empty when the row was computed without a session, or when the session can no longer be read or
// has no places per sequence.
std::string TypeInfosAffichageListeParticipantsConseil::OccupationLigne(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  TSessionLue lue;
  if (l == nullptr || l->Occupation == OccupationInfinie || SessionCalculee == 0 ||
      !LireSessionBornee(Base, SessionCalculee, lue) || lue.Article.PlacesParSequence == 0)
    return {};
  // DureePlace is a fraction of a day, and a day has 1440 minutes: 6 places of 1/48 day give 180
  // minutes. Rounding matters because such fractions are often inexact in binary, and cutting them
  // could lose a minute.
  const auto minutes = static_cast<std::int32_t>(
      std::lround(static_cast<double>(l->Occupation) * TSessionConseil::DureePlace(Base, SessionCalculee) * 1440));
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, t);
  return t;
}

std::string TypeInfosAffichageListeParticipantsConseil::TexteColonne(std::uint32_t n, const std::string& cle) const {
  const TLigneParticipantConseil* l = Ligne(n);
  if (l == nullptr) return {};
  // ColonneTriParticipants answers 2 for unknown keys too, so 2 is accepted when the key really is
  // the name's; otherwise 0 leads to an empty text. Columns 8 and 9 are empty here, and the
  // teachers' list handles column 8 before calling this method.
  switch (ColonneTriParticipants(cle) == 2 && cle != ColonnesParticipantsConseil[2] ? 0 : ColonneTriParticipants(cle)) {
    case 1: return LibelleCiviliteLigne(n);
    case 2: return l->Nom;
    case 3: return l->Prenom;
    case 4: return OccupationLigne(n);
    case 5: return TOPEnTexte(l->TOP);
    case 6: return l->Fonction;
    case 7: return ClasseLigne(n);
    case 10: return l->DateNaissance != 0 ? platform::FormaterDate("dd/mm/yyyy", l->DateNaissance) : std::string();
    default: return {};
  }
}

std::string TypeInfosAffichageListeParticipantsConseil::CleHintColonne(const std::string& cle,
                                                                      const std::string& cleHint) const {
  // Without a session the occupation and TOP columns are empty, so their hint explains why instead
  // of describing the column.
  if (SessionCalculee == 0 && (cle == ColonnesParticipantsConseil[4] || cle == ColonnesParticipantsConseil[5]))
    return "FicListeParticipantConseilInfoIndisponibleSansSelectionSession";
  return cleHint;
}

// ---- Teachers

std::string TInfosListeProfesseursConseil::TexteColonne(std::uint32_t n, const std::string& cle) const {
  if (cle == ColonnesParticipantsConseil[8]) return ClassesProfPrincipal(n);
  return TypeInfosAffichageListeParticipantsConseil::TexteColonne(n, cle);
}

std::string TInfosListeProfesseursConseil::LibelleGenre(std::uint8_t) const {
  return TraduireOuCle("WinAffParticipantConseilProfesseur");
}

bool TInfosListeProfesseursConseil::LireParticipant(std::uint8_t genre, std::uint32_t numero,
                                                    TLigneParticipantConseil& ligne) const {
  TypeProfesseur p;
  if (genre != GPC_Professeur || !TAccesProfesseurs::LireArticle(Base, numero, p)) return false;
  // Empty and undesignated records exist in the table but aren't people to list; returning false
  // keeps AjouterParticipant from making a row.
  if (TAccesProfesseurs::EstVideArticle(p) || TAccesProfesseurs::EstNonDesigne(p)) return false;
  ligne.Nom = TAccesProfesseurs::GetNomFormate(Base, numero, 0);
  ligne.Prenom = TAccesProfesseurs::GetNomFormate(Base, numero, 1);
  ligne.Civilite = p.Civilite;
  return true;
}

void TInfosListeProfesseursConseil::RemplirDepuisConseil(std::uint32_t conseil) {
  // Teachers are reached through the council's course and not through convocations. A teacher of
  // several councils still gets one row, as AjouterParticipant refuses duplicates.
  const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, conseil);
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, cours, GenreProfesseur)) {
    TypeRelationCoursRessource relation;
    if (TRelationCoursRessource::Lire(Base, r, relation)) (void)AjouterParticipant(GPC_Professeur, relation.Ressource);
  }
}

std::string TInfosListeProfesseursConseil::ClassesProfPrincipal(std::uint32_t n) const {
  const TLigneParticipantConseil* l = Ligne(n);
  if (l == nullptr) return {};
  std::vector<std::string> noms;
  for (const std::uint32_t c : TAccesClasses::ClassesDeProfPrincipaux(Base, l->Numero)) noms.push_back(TAccesClasses::GetNom(Base, c));
  std::string t;
  // The separator goes before every name but the first: "6A, 6B".
  for (const std::string& nom : noms) t += (t.empty() ? "" : ", ") + nom;
  return t;
}

bool TInfosListeProfesseursConseil::SupprimerParticipants(const std::vector<std::uint32_t>& lignes,
                                                          TResultatParCode** resultat) {
  // The order takes the teacher out of the councils of the session current in its table.
  TNetGenre* sessions = TSessionConseil::Table(Base);
  // EnleverProfesseurDesConseils isn't given a session, so the cursor has to be placed first.
  // Without a session, or if it can't be found, nothing is deleted.
  if (sessions == nullptr || Session() == 0 || !TypeQo::AllerA(sessions->Curseur(), Session())) return false;
  // The row numbers must be valid, as those from RepartirSelection are, because Ligne(n) is used
  // without a test. A failure halfway returns false, which makes the transaction opened in
  // SupprimerSelection fail as a whole.
  for (const std::uint32_t n : lignes)
    if (!EnleverProfesseurDesConseils(Base, Ligne(n)->Numero, resultat)) return false;
  return true;
}

// ---- Staff

std::string TInfosListePersonnelsConseil::LibelleGenre(std::uint8_t genre) const {
  return TraduireOuCle(genre == GPC_President ? "WinAffParticipantConseilPresident" : "WinAffParticipantConseilAutre");
}

bool TInfosListePersonnelsConseil::LireParticipant(std::uint8_t genre, std::uint32_t numero,
                                                   TLigneParticipantConseil& ligne) const {
  // Presidents and other staff live in separate tables with separate numbering, so the same number
  // may name two people; the genre decides which one is read.
  if (genre == GPC_President) {
    TypePresidentConseil p;
    if (!TPresidentsConseil::LireArticle(Base, numero, p)) return false;
    ligne.Nom = LireTexteCourt(&p.Nom);
    ligne.Prenom = LireTexteCourt(&p.Prenom);
    ligne.Civilite = p.Civilite;
    return true;
  }
  if (genre == GPC_Autre) {
    TypeAutreParticipantConseil a;
    if (!TAutreParticipantConseil::LireArticle(Base, numero, a)) return false;
    ligne.Nom = LireTexteCourt(&a.Nom);
    ligne.Prenom = LireTexteCourt(&a.Prenom);
    ligne.Fonction = LireTexteCourt(&a.Fonction);
    ligne.Civilite = a.Civilite;
    return true;
  }
  return false;
}

void TInfosListePersonnelsConseil::RemplirDepuisConseil(std::uint32_t conseil) {
  // The president comes from a field of the course and is added first; the base version then adds
  // those convoked. A council without a president, or with an unreadable course, goes straight to
  // the convocations.
  TypeCours cours;
  if (TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, conseil), cours) && cours.PresidentConseil != 0)
    (void)AjouterParticipant(GPC_President, cours.PresidentConseil);
  TypeInfosAffichageListeParticipantsConseil::RemplirDepuisConseil(conseil);
}

bool TInfosListePersonnelsConseil::SupprimerParticipants(const std::vector<std::uint32_t>& lignes,
                                                         TResultatParCode** resultat) {
  std::vector<std::uint32_t> presidents, autres;
  // Split by genre because each table has its own deletion order, which takes the numbers as an
  // array. An empty group sends no order.
  for (const std::uint32_t n : lignes) (Ligne(n)->Genre == GPC_President ? presidents : autres).push_back(Ligne(n)->Numero);
  if (!presidents.empty() && !SupprimerTableauDePresidentsConseil(Base, presidents, resultat)) return false;
  return autres.empty() || SupprimerTableauAutresParticipantsConseil(Base, autres, resultat, 0);
}

namespace {

// Creates a president or another participant from a blank record and returns its number in cree. A
// civility of 0 keeps the blank record's own. The function is stored for other participants and
// ignored for a president.
bool cpcCreerPersonnel(TNetBase* base, std::uint8_t genre, std::uint32_t civilite, const std::string& nom,
                       const std::string& prenom, const std::string& fonction, std::uint32_t& cree,
                       TResultatParCode** r) {
  if (genre == GPC_President) {
    TypePresidentConseil p = TPresidentsConseil::ArticleVierge(base);
    if (civilite != 0) p.Civilite = civilite;
    EcrireTexteCourt(&p.Nom, LongueurNomPresidentConseil, nom);
    EcrireTexteCourt(&p.Prenom, LongueurPrenomPresidentConseil, prenom);
    if (!CreerPresidentConseilSurModele(base, &p, r)) return false;
    TNetGenre* t = TPresidentsConseil::Table(base);
    // The president's creation order doesn't hand back a number, so it is read from the table's
    // cursor. Nothing may move that cursor between the creation and this line.
    cree = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    return cree != 0;
  }
  TypeAutreParticipantConseil a = TAutreParticipantConseil::ArticleVierge(base);
  if (civilite != 0) a.Civilite = civilite;
  EcrireTexteCourt(&a.Nom, LargeurNomAutreParticipant, nom);
  EcrireTexteCourt(&a.Prenom, LargeurNomAutreParticipant, prenom);
  EcrireTexteCourt(&a.Fonction, LargeurFonctionAutreParticipant, fonction);
  return CreerAutreParticipantConseilSurModele(base, a, r, 0, &cree);
}

// Takes ownership of the result and frees it, so the caller must not use its pointer afterwards. A
// null result is accepted.
std::string cpcMessage(TResultatParCode* r, const char* cle) {
  std::string m = TraduireOuCle(cle);
  delete r;
  return m;
}

}  // namespace

std::string TInfosListePersonnelsConseil::TexteColonne(std::uint32_t n, const std::string& cle) const {
  // This key isn't in ColonnesParticipantsConseil, so the base method would return an empty text
  // for it.
  if (cle == "ColParticipantAttributPdt") {
    const TLigneParticipantConseil* l = Ligne(n);
    return l != nullptr && l->Genre == GPC_President ? TraduireOuCle("WinAffParticipantConseilPresident") : std::string();
  }
  return TypeInfosAffichageListeParticipantsConseil::TexteColonne(n, cle);
}

// Creates a staff member and adds his row at once. It is refused in session mode, with a message.
// On failure cree is 0 and message is filled; on success message is empty.
bool TInfosListePersonnelsConseil::Creer(bool modeSession, std::uint8_t genre, const std::string& nom,
                                         const std::string& prenom, const std::string& fonction, std::uint32_t& cree,
                                         std::string& message) {
  cree = 0;
  message.clear();
  if (modeSession) {
    message = TraduireOuCle("FicheZOK_ListePersonnelConseilMessageCreation");
    return false;
  }
  // Any genre other than president creates an "other" participant.
  const std::uint8_t g = genre == GPC_President ? GPC_President : GPC_Autre;
  TResultatParCode* r = nullptr;
  bool tropGrand = false;
  const bool fait = EssayerDansTransaction(Base, [&] {
    if (!cpcCreerPersonnel(Base, g, 0, cpcCoupe(nom), cpcCoupe(prenom), fonction, cree, &r)) return false;
    // A selection element keeps 16 bits of the number: a larger one would name someone else.
    tropGrand = !ElementPersonnelValide(cree);
    // Returning false makes the transaction fail, so a record with too large a number isn't kept.
    // For instance, 70000 cut to 16 bits would read 4464.
    return !tropGrand;
  });
  if (!fait) {
    cree = 0;
    message = cpcMessage(r, tropGrand ? "WinAffParticipantConseilNumeroPersonnelTropGrand"
                                      : "WinAffParticipantConseilDejaDansLaListe");
    return false;
  }
  delete r;
  (void)AjouterParticipant(g, cree);
  // One more row can shift the rank of all the others, so every key is computed again.
  CalculerClesDeTri(ColonneTri());
  return true;
}

// Moves a person between presidents and other staff. The two are different tables, so this means a
// new record and a new number. The rows aren't updated here: they show the old genre until the
// next Remplir.
bool TInfosListePersonnelsConseil::ChangerGenre(std::uint32_t n, std::string& message) {
  message.clear();
  const TLigneParticipantConseil* l = Ligne(n);
  if (l == nullptr) return false;
  // Someone tied to a council is refused, since councils refer to him by his present number and
  // genre.
  if (EstOccupe(n)) {
    message = l->Nom + " " + TraduireOuCle("WinAffParticipantConseilParticipantUtilise");
    return false;
  }
  const TLigneParticipantConseil avant = *l;
  const std::uint8_t g = avant.Genre == GPC_President ? GPC_Autre : GPC_President;
  TResultatParCode* r = nullptr;
  std::uint32_t cree = 0;
  bool tropGrand = false;
  const bool fait = EssayerDansTransaction(Base, [&] {
    // The new record first (the old one stays when it is refused), then the old one deleted.
    if (!cpcCreerPersonnel(Base, g, avant.Civilite, avant.Nom, avant.Prenom, {}, cree, &r)) return false;
    // The inner assignment is intended: it records the reason for the message chosen below and
    // makes the step return false.
    if (!ElementPersonnelValide(cree)) return !(tropGrand = true);
    return avant.Genre == GPC_President ? SupprimerTableauDePresidentsConseil(Base, {avant.Numero}, &r)
                                        : SupprimerTableauAutresParticipantsConseil(Base, {avant.Numero}, &r, 0);
  });
  if (!fait) {
    // The result's own message is preferred. It is put aside when the number was too large,
    // because the refusal then comes from this method and not from an order.
    message = r != nullptr && !tropGrand ? r->Message()
                                         : TraduireOuCle(tropGrand ? "WinAffParticipantConseilNumeroPersonnelTropGrand"
                                                                   : "WinAffParticipantConseilDejaDansLaListe");
    delete r;
    return false;
  }
  delete r;
  return true;
}

// ---- Student delegates and guardians

std::string TInfosListeConvoquesConseil::LibelleGenre(std::uint8_t genre) const {
  return TraduireOuCle(genre == GPC_Eleve ? "WinAffParticipantConseilEleve" : "WinAffParticipantConseilParent");
}

bool TInfosListeConvoquesConseil::LireParticipant(std::uint8_t genre, std::uint32_t numero,
                                                  TLigneParticipantConseil& ligne) const {
  // The list holds a single genre, fixed in Genre, and refuses any other. Class and birth date are
  // read for students alone.
  if (genre != Genre || !TParticipantConseil::Existe(Base, genre, numero)) return false;
  ligne.Nom = TParticipantConseil::GetNom(Base, genre, numero);
  ligne.Prenom = TParticipantConseil::GetPrenom(Base, genre, numero);
  if (genre == GPC_Eleve) {
    ligne.Classe = TRelationRessourceEleve::ClasseDEleve(Base, numero);
    TypeEleve e;
    if (TEleve::LireArticle(Base, numero, e)) ligne.DateNaissance = e.Date;
  }
  return true;
}

std::vector<std::uint32_t> TInfosListeConvoquesConseil::ParticipantsDeGenre(std::uint8_t genre) const {
  // The delegates among the students, the council guardians among the guardians: those whose
  // flag is set.
  std::vector<std::uint32_t> designes;
  for (const std::uint32_t n : TypeInfosAffichageListeParticipantsConseil::ParticipantsDeGenre(genre)) {
    TypeEleve e;
    TypeResponsable r;
    // The record is read before its flag is tested, so someone whose record can't be read isn't
    // listed.
    if (genre == GPC_Eleve ? TEleve::LireArticle(Base, n, e) && e.EstDelegue != 0
                           : TAccesResponsables::LireArticle(Base, n, r) && r.EstDelegue != 0)
      designes.push_back(n);
  }
  return designes;
}

// Returns the key of a question to ask before the deletion, or an empty text when none is needed.
std::string TInfosListeConvoquesConseil::QuestionAvantSuppression() const {
  const std::uint32_t tous = Genre == GPC_Eleve ? TEleve::Nombre(Base) : TAccesResponsables::Nombre(Base);
  const std::size_t designes =
      Genre == GPC_Eleve ? ParticipantsDeGenre(GPC_Eleve).size() : TAccesResponsables::NombreDelegues(Base);
  // The test on tous matters for an empty table, where 0 >= 0 would otherwise say that everyone is
  // designated. With 12 people, 12 designated makes it true and 11 makes it false.
  return QuestionSuppressionConvoques(Genre, ElevesGeresConseil(Base), tous > 0 && designes >= tous);
}

bool TInfosListeConvoquesConseil::SupprimerParticipants(const std::vector<std::uint32_t>& lignes,
                                                        TResultatParCode** resultat) {
  // Taken off the delegates: the convocations of the sessions still to come go, the past ones stay.
  TArrayOfNumero personnes;
  bool aucune = true;
  for (const std::uint32_t n : lignes)
    if (const TLigneParticipantConseil* l = Ligne(n); l != nullptr && l->Genre == Genre) {
      (void)personnes.Ajouter(l->Numero);
      aucune = false;
    }
  // With no matching row there is nothing to do, which counts as success and sends no order.
  if (aucune) return true;
  const bool geres = ElevesGeresConseil(Base);
  return Genre == GPC_Eleve ? TEleve::ChangerStatutDelegueTableau(Base, &personnes, false, geres, true, resultat)
                            : ChangerStatutDelegueTableauResponsables(Base, &personnes, false, geres, true, resultat);
}

}  // namespace brevanor

// ---- The delegate and guardian lists' editors

namespace brevanor {

bool ElevesGeresConseil(TNetBase* base) {
  // A null base or one of another type makes the cast return null, and the students then count as
  // not managed.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && LireChamp<ChampGestionEleves>(zok->InfosLues());
}

TEditeurConvoque EditeurConvoque(std::uint8_t genre, TChampConvoque champ, bool geres, bool creation, bool nonDesignes,
                                 bool occupe) {
  using E = TEditeurConvoque;
  // Students managed: the rows are the school's records, only the creation row designates.
  if (geres && !creation) return E::Rien;
  // From here on, managed students imply the creation row, the others having been answered above.
  switch (champ) {
    case TChampConvoque::Nom:
    case TChampConvoque::Prenom:
      // A name is picked from a list when students are managed or when the creation row is set to
      // offer people not yet designated; otherwise it is typed.
      return geres || (creation && nonDesignes) ? E::ChoixPersonnes : E::Texte;
    case TChampConvoque::Naissance: return genre == GPC_Eleve ? E::Date : E::Rien;
    case TChampConvoque::Classe:
      if (genre != GPC_Eleve) return E::Rien;
      if (geres) return E::Continuer;
      // A student already used by a council can't change class, the rule ModifierDelegueConseil
      // applies again when saving.
      return creation || !occupe ? E::ChoixClasse : E::Refuse;
    case TChampConvoque::Civilite: return genre == GPC_ParentDEleve ? E::Texte : E::Rien;
  }
  return E::Rien;
}

std::string MessageClasseRefusee(TNetBase* base, std::uint32_t classe) {
  return TraduireOuCle("WinAffParticipantConseilDelegueUtilise") + " " +
         TLibellesRessources(base).LibelleRessource(GenreClasse, classe, 0, 0) + " !";
}

bool CreerDelegueConseil(TNetBase* base, const TConvoqueSaisi& saisie, std::uint32_t& cree, std::string& message) {
  // A new record with the students' defaults.
  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, LargeurNomEleveConseil, TexteCoupe(saisie.Nom, LargeurNomEleveConseil));
  EcrireTexteCourt(&e.Prenom, LargeurPrenomEleveConseil, TexteCoupe(saisie.Prenom, LargeurPrenomEleveConseil));
  e.Date = saisie.Naissance;
  // The delegate list keeps just the records with this flag, so without it the new student
  // wouldn't appear there.
  e.EstDelegue = 1;
  TResultatParCode* r = nullptr;
  const bool fait = TEleve::CreerDelegueSurModele(base, e, saisie.Classe, &r);
  delete r;
  // Read from the cursor right after the creation, and 0 when the creation failed.
  cree = fait && TEleve::Table(base) != nullptr ? TypeQo::ArticleCourant(TEleve::Table(base)->Curseur()) : 0;
  if (!fait) message = "Cet élève est déjà dans la liste";
  return fait;
}

bool ModifierDelegueConseil(TNetBase* base, std::uint32_t eleve, const TConvoqueSaisi& saisie, std::string& message) {
  message.clear();
  TypeEleve e;
  TNetGenre* t = TEleve::Table(base);
  // The record is read first and the entered fields written over it, so its other fields keep
  // their values.
  if (t == nullptr || !TEleve::LireArticle(base, eleve, e)) {
    message = TraduireOuCle("AffZOK_ElevesConseilsDejaExistant");
    return false;
  }
  const std::uint32_t avant = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  // A class of 0 in the entry means that no class was chosen and isn't a move.
  const bool deplace = saisie.Classe != 0 && saisie.Classe != avant;
  // A delegate convoked to a council stays in his class.
  if (deplace && !TConvocationConseil::DeParticipant(base, GPC_Eleve, eleve).empty()) {
    message = MessageClasseRefusee(base, avant);
    return false;
  }
  EcrireTexteCourt(&e.Nom, LargeurNomEleveConseil, TexteCoupe(saisie.Nom, LargeurNomEleveConseil));
  EcrireTexteCourt(&e.Prenom, LargeurPrenomEleveConseil, TexteCoupe(saisie.Prenom, LargeurPrenomEleveConseil));
  e.Date = saisie.Naissance;
  e.EstDelegue = 1;
  TResultatParCode* r = nullptr;
  // The record and the move together, or neither.
  const bool fait = EssayerDansTransaction(base, [&] {
    // ModifierSurModele isn't given a number, so the cursor must stand on the student first.
    if (!t->AllerA(eleve) || !TEleve::ModifierSurModele(base, e, &r)) return false;
    return !deplace || TEleve::ChangerClasseSur(base, eleve, saisie.Classe, &r);
  });
  delete r;
  if (!fait) message = TraduireOuCle("AffZOK_ElevesConseilsDejaExistant");
  return fait;
}

// Lists the students who can still be designated, sorted by name and first name. refus receives a
// translation key when the list can't be offered. An empty list with an empty refus means that no
// student without the flag was found.
std::vector<std::uint32_t> ElevesADesignerConseil(TNetBase* base, std::string& refus) {
  refus.clear();
  std::vector<std::uint32_t> eleves;
  if (TEleve::Nombre(base) == 0) {
    refus = "WinAffParticipantConseilPasEleve";
    return eleves;
  }
  TNetGenre* liens = TRelationRessourceEleve::Table(base);
  // The links between students and classes matter when students are managed; otherwise their
  // absence doesn't prevent the choice.
  if (ElevesGeresConseil(base) && (liens == nullptr || liens->NombreArticles() == 0)) {
    refus = "WinAffParticipantConseilElevesSansClasse";
    return eleves;
  }
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  for (const std::uint32_t n : NumerosSelonIndex(TEleve::Table(base), 0)) {
    TypeEleve e;
    if (TEleve::LireArticle(base, n, e) && e.EstDelegue == 0)
      noms.emplace_back(LireTexteCourt(&e.Nom) + '\x01' + LireTexteCourt(&e.Prenom), n);
  }
  std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) {
    return platform::ComparerTexteLocale(a.first, b.first) < 0;
  });
  for (const auto& [nom, n] : noms) eleves.push_back(n);
  return eleves;
}

bool DesignerDelegueConseil(TNetBase* base, std::uint32_t eleve, std::string& message) {
  message.clear();
  TResultatParCode* r = nullptr;
  const bool fait = TEleve::ChangerStatutDelegueSur(base, eleve, true, ElevesGeresConseil(base), false, &r);
  // The message must be taken from the result before the result is freed on the next line.
  if (!fait) message = r != nullptr ? r->Message() : TraduireOuCle("AffZOK_ElevesConseilsDejaExistant");
  delete r;
  return fait;
}

namespace {

void ecrireResponsable(TypeResponsable& a, const TConvoqueSaisi& saisie) {
  // A civility of 0 keeps the one already there: the default for a new guardian, the recorded one
  // for a guardian being changed.
  if (saisie.Civilite != 0) a.Civilite = saisie.Civilite;
  EcrireTexteCourt(&a.Nom, LargeurNomResponsableConseil, TexteCoupe(saisie.Nom, LargeurNomResponsableConseil));
  EcrireTexteCourt(&a.Prenoms, LargeurPrenomResponsableConseil, TexteCoupe(saisie.Prenom, LargeurPrenomResponsableConseil));
  a.EstDelegue = 1;
}

}  // namespace

bool CreerResponsableConseil(TNetBase* base, const TConvoqueSaisi& saisie, std::uint32_t& cree, std::string& message) {
  TypeResponsable a;
  // The defaults come first, as ecrireResponsable fills just the entered fields and the flag.
  TAccesResponsables::InitialiserArticle(base, a);
  ecrireResponsable(a, saisie);
  TResultatParCode* r = nullptr;
  const bool fait = CreerResponsableSurModele(base, a, &r);
  delete r;
  TNetGenre* t = TAccesResponsables::Table(base);
  cree = fait && t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  if (!fait) message = "Ce responsable est déjà dans la liste";
  return fait;
}

bool ModifierResponsableConseil(TNetBase* base, std::uint32_t responsable, const TConvoqueSaisi& saisie,
                                std::string& message) {
  TypeResponsable a;
  TNetGenre* t = TAccesResponsables::Table(base);
  // Reading gives the fields to keep, and AllerA places the cursor for
  // ModifierResponsableSurModele, which isn't given a number. The first step that fails skips the
  // change.
  bool fait = t != nullptr && TAccesResponsables::LireArticle(base, responsable, a) && t->AllerA(responsable);
  if (fait) {
    ecrireResponsable(a, saisie);
    TResultatParCode* r = nullptr;
    fait = ModifierResponsableSurModele(base, a, &r);
    delete r;
  }
  if (!fait) message = "Ce responsable est déjà dans la liste";
  return fait;
}

std::string QuestionSuppressionConvoques(std::uint8_t genre, bool geres, bool tousDesignes) {
  // The question is asked when students aren't managed and everyone is designated; in all other
  // cases the empty text means no question.
  if (geres || !tousDesignes) return {};
  return genre == GPC_Eleve ? "AffZOK_ElevesConseilsConfirmSuppression" : "AffZOK_ResponsablesConseilsConfirmSuppression";
}

}  // namespace brevanor
