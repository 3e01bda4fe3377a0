// The council session times: the kind's declaration, its older layout with the time as a
// text, its check that deletes an entry of a session gone, its accessors and procedures.
#include "model/establishment/HorairesSession.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using THs = TypeHoraireSession;
// Table name shared by the reference field in hsChamps and by the fallback lookup of
// ExisteSessionConseil, so that both ask the same table.
constexpr const char* hsSessions = "SESSIONCONSEIL";

using TSessionsConseilEtat = TEtatsParBase<ISessionsConseil*>;
// Only the address of this constant matters: it is the key of the interfaces in the context.
// Installing and reading must pass the same one; its value is not read.
const char hsSessionsCle = 0;

// A time names a session that exists, or one of which nothing is known.
bool hsSessionCorrecte(TNetGenre* table, const void* article) {
  // Unknown counts as correct. Were nullopt taken as false, a base with neither interface nor
  // session table would have its times judged incorrect, and hsVerificateurs names the deletion
  // order for such entries.
  return ExisteSessionConseil(table->GetBase(), static_cast<const THs*>(article)->Session).value_or(true);
}

// A session the installed interface does not know refuses a creation (58); the base's own
// table was already asked by the reference's check.
std::uint32_t hsControle(TOrdreDBReseauModal* ordre, TNetGenre*, const void* article, std::uint32_t& element) {
  const TClasseOrdreGenre* ligne = LigneDeOrdre(ordre);
  // Only the two forms that create a single entry are checked here. The deletions and the change
  // of time return 0, so this check does not stand in the way of deleting an entry whose session
  // is gone.
  if (ligne == nullptr || (ligne->Forme != FormeOrdre::Creer && ligne->Forme != FormeOrdre::CreerSurModele)) return 0;
  const std::uint32_t session = static_cast<const THs*>(article)->Session;
  if (ExisteSessionConseil(ordre->Base(), session).value_or(true)) return 0;
  // The element reported is the missing session's number, not that of the time being created.
  element = session;
  return 58;
}

// These values are positions in hsChamps. The key, the dump, the verifier and the orders use them
// as indexes, so a field added to one list must take the same place in the other.
enum : std::uint8_t { hsIdent, hsSession, hsPlace, hsPosition, hsHoraire, hsTexte };
// The current record takes 24 bytes: three numbers of 4 bytes at 0, 4 and 8, one byte at 12, and
// the 8-byte time at 16, which ends at 24. HoraireTexte has no place in it.
constexpr std::array hsChamps{
    ChampEntier("Ident", offsetof(THs, Ident), 0),
    ChampReferenceSiTable("NumeroSession", offsetof(THs, Session), 4, hsSessions,
                          "SessionConseil référencée inexistante", 58, true),
    ChampEntier("PlaceDansJour", offsetof(THs, PlaceDansJour), 8),
    ChampEntier("_PositionPlage", offsetof(THs, PositionPlage), 12, 1),  // named as the creation publishes it
    ChampReel("Horaire", offsetof(THs, Horaire), 16),
    ChampTexte("HoraireTexte", offsetof(THs, HoraireTexte), SansReseau, 6),
};
// Key 3 runs on session, then step, then start or end. ChercherHoraireSession asks for it by that
// number and must fill exactly these three fields.
constexpr std::array<std::uint8_t, 3> hsCle3{hsSession, hsPlace, hsPosition};
constexpr std::array hsIndex{TIndexGenre{3, hsCle3, true}};

// Below 13: 20 bytes, the time as a text (a length byte and 6 characters) after the start or end.
constexpr std::array<std::int32_t, 6> hsDecalages1300{0, 4, 8, 12, -1, 13};
// Horaire has no place in the older record (-1), so it is computed here from the text: "08:30"
// gives 510 / 1440, about 0.354. The text is then emptied, since only Horaire counts from there
// on.
void hsCompleter1300(void* memoire) {
  auto* h = static_cast<THs*>(memoire);
  h->Horaire = HoraireDeTexte(LireTexteCourt(&h->HoraireTexte));
  h->HoraireTexte = {};
}
constexpr std::array hsAnciennes{TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 20, .Decalages = hsDecalages1300,
                                                .Completer = &hsCompleter1300, .NombresCompares = 1}};

// Any value other than 0 is written as the end.
std::string hsTextePosition(std::uint32_t v) { return v == HoraireDebutPlage ? "H_Debut" : "H_Fin"; }
// TexteHoraire has a second, defaulted parameter, and a default is not part of a function
// pointer's type; this one-argument form is what hsDump can point to.
std::string hsTexteHoraire(double v) { return TexteHoraire(v); }
constexpr std::array hsDump{
    TElementDump{"SessionConseil = %d;", hsSession},
    TElementDump{.Format = "PlaceDansJour = %s;", .Champ = hsPlace,
                 .Texte = [](std::uint32_t v) { return std::to_string(v); }},
    TElementDump{.Format = "PositionPlage = %s;", .Champ = hsPosition, .Texte = &hsTextePosition},
    TElementDump{.Format = "Horaire = '%s';", .Champ = hsHoraire, .TexteReel = &hsTexteHoraire},
};
constexpr std::array hsVerificateurs{
    TVerificateurGenre{.Champ = hsSession, .Correct = &hsSessionCorrecte,
                       .Entete = "NumeroSession incorrect pour le HoraireSession ",
                       .ClasseSuppression = "TOrdreSupprimerHoraireSession"},
};

// The order here numbers the creation's parameters: session 0, step 1, start or end 2, time 3.
// CreerHoraireSession sets them by these numbers.
constexpr std::array<std::uint8_t, 4> hsCreation{hsSession, hsPlace, hsPosition, hsHoraire};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> hsC{hsChamps};
// Horaire is the one field with a modification order; moving a time to another session, step or
// end takes a deletion and a creation.
constinit const TClasseOrdreGenre hsOrdres[] = {
    {"TOrdreCreerHorairesSessionParDefaut", &GenreHoraireSession, hsC, F::ParDefaut},
    {"TOrdreCreerHoraireSessionSurModele", &GenreHoraireSession, hsC, F::CreerSurModele},
    {"TOrdreCreerHoraireSession", &GenreHoraireSession, hsC, F::Creer, -1, nullptr, nullptr, hsCreation},
    {"TOrdreSupprimerHoraireSession", &GenreHoraireSession, hsC, F::Supprimer},
    {"TOrdreSupprimerTableauDeHorairesSession", &GenreHoraireSession, hsC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerHoraireSession"},
    {"TOrdreModifierHoraireHoraireSession", &GenreHoraireSession, hsC, F::ModifierChamp, hsHoraire, "Horaire"},
};

// A table without cursor is treated like no table, so the callers have a single null to test
// before they read.
TNetGenre* hsTable(TNetBase* base) {
  TNetGenre* t = TableHoraireSession(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The result is a view into the caller's text, without copy, and must not outlive it.
std::string_view hsRogner(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// A whole number of the text (a sign allowed); false when it is none.
bool hsEntier(std::string_view t, int& valeur) {
  // std::from_chars takes a minus sign but not a plus, hence this step. Negative numbers get
  // through and are refused by the range test of HoraireDeTexte.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  // The number must use up the whole text: "8h" stops at the h and is refused, although valeur
  // already holds 8.
  return !t.empty() && erreur == std::errc{} && fin == t.data() + t.size();
}

}  // namespace

constinit const TGenreTable GenreHoraireSession{
    .Nom = "HORAIRESESSION",
    .ClasseTable = "TNetHoraireSession",
    .Module = ModuleHoraireSession,
    .TailleMemoire = sizeof(THs),
    .TailleReseau = TailleReseauHoraireSession,
    .Champs = hsChamps,
    .Index = hsIndex,
    .Verificateurs = hsVerificateurs,
    .Dump = hsDump,
    .Anciennes = hsAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = hsOrdres,
    .Controle = &hsControle,
};

void InitialiserHorairesSession() { (void)EnregistrerGenre(GenreHoraireSession); }

// The result is a fraction of a day: "8:5" gives 485 / 1440 and "8" gives 480 / 1440. Midnight
// also gives 0, the value for no time.
double HoraireDeTexte(std::string_view texte, char separateur) {
  texte = hsRogner(texte);
  if (texte.empty()) return 0;
  // The first separator cuts the text. In "8:30:15" the minutes are "30:15", which is no number,
  // so the result is 0.
  const std::size_t s = texte.find(separateur);
  std::string_view heures = s == std::string_view::npos ? texte : texte.substr(0, s);
  std::string_view minutes = s == std::string_view::npos ? std::string_view{} : texte.substr(s + 1);
  heures = hsRogner(heures);
  minutes = hsRogner(minutes);
  int h = 0, m = 0;
  // Both are reset because hsEntier may have written one before failing; "8:xx" thus gives 0 and
  // not 8 o'clock.
  if (!hsEntier(heures, h) || (!minutes.empty() && !hsEntier(minutes, m))) h = m = 0;
  if (h < 0 || h > 23 || m < 0 || m > 59) return 0;
  return (h * 60.0 + m) / 1440.0;
}

std::string TexteHoraire(double horaire, char separateur) {
  // NaN and the infinities leave here, before the rounding, which has no defined result for them.
  if (horaire == 0 || !std::isfinite(horaire)) return {};
  // Taking the floor away drops the date and keeps the fraction within the day, for negative
  // values too: -0.25 gives 0.75, shown as 18:00.
  double jour = horaire - std::floor(horaire);
  // Rounding keeps a product just under 510 from showing 08:29. The remainder handles the last
  // half minute of the day, which rounds to 1440 and must show 00:00, not 24:00.
  auto minutes = static_cast<long>(std::lround(jour * 1440.0)) % 1440;
  char texte[8];
  // For 510 minutes the digits are 510 / 600 = 0, 510 / 60 % 10 = 8, 510 % 60 / 10 = 3 and 510 %
  // 10 = 0, hence "08:30".
  texte[0] = static_cast<char>('0' + minutes / 600);
  texte[1] = static_cast<char>('0' + minutes / 60 % 10);
  texte[2] = separateur;
  texte[3] = static_cast<char>('0' + minutes % 60 / 10);
  texte[4] = static_cast<char>('0' + minutes % 10);
  return std::string(texte, 5);
}

ISessionsConseil* SessionsConseil(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TSessionsConseilEtat::Installe(contexte, &hsSessionsCle, numeroBase);
}
void InstallerSessionsConseil(TContexteApplication& contexte, std::int32_t numeroBase, ISessionsConseil* sessions) {
  TSessionsConseilEtat::Installer(contexte, &hsSessionsCle, numeroBase, sessions);
}

// An installed interface has the last word: when it answers false, the base's table is not read.
std::optional<bool> ExisteSessionConseil(TNetBase* base, std::uint32_t session) {
  if (base == nullptr) return std::nullopt;
  if (base->Contexte() != nullptr)
    if (ISessionsConseil* s = SessionsConseil(*base->Contexte(), base->GetNumero())) return s->ExisteSession(session);
  TNetGenre* t = TableDuGenre(base, hsSessions);
  if (t == nullptr || t->Curseur() == nullptr) return std::nullopt;
  // Number 0 means no session and never exists in the table.
  return session != 0 && t->Existe(session);
}

TNetGenre* TableHoraireSession(TNetBase* base) { return TableDuGenre(base, GenreHoraireSession.Nom); }

TypeHoraireSession LireHoraireSession(TNetBase* base, std::uint32_t numero) {
  THs h;
  TNetGenre* t = hsTable(base);
  // Any failure returns a fresh empty record, so a caller never sees a half-read one; Ident 0
  // tells that nothing was read.
  if (t == nullptr || numero == 0 || !t->Existe(numero) || !TypeQo::LireArticle(t->Curseur(), numero, &h)) return THs{};
  return h;
}

bool ChercherHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t position) {
  TNetGenre* t = hsTable(base);
  if (t == nullptr) return false;
  THs cle;
  cle.Session = session;
  cle.PlaceDansJour = place;
  cle.PositionPlage = position;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // Moving to the entry is part of the result: HoraireSessionCourante reads the current record
  // right after.
  return n != 0 && t->AllerA(n);
}

std::vector<std::uint32_t> HorairesDeSession(TNetBase* base, std::uint32_t session) {
  return ArticlesReferencant(hsTable(base), "NumeroSession", session);
}

std::string HoraireSessionCourante(TNetBase* base, std::uint32_t place, std::uint8_t position, char separateur) {
  TNetGenre* sessions = base != nullptr ? TableDuGenre(base, "SESSIONCONSEIL") : nullptr;
  const std::uint32_t session = sessions != nullptr && sessions->Curseur() != nullptr ? NumeroCourantTable(sessions) : 0;
  if (session == 0 || !ChercherHoraireSession(base, session, place, position)) return {};
  // The search above has moved the times table, so its current record is the entry found. That
  // move outlasts the call.
  return TexteHoraire(LireHoraireSession(base, NumeroCourantTable(hsTable(base))).Horaire, separateur);
}

bool CreerHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t position,
                         double horaire, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreHoraireSession, base, "TOrdreCreerHoraireSession", mode);
  if (o != nullptr) {
    o->SetCardinal(0, session);
    o->SetCardinal(1, place);
    o->SetCardinal(2, position);
    o->SetReel(3, horaire);
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerHoraireSession(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreHoraireSession, base, "TOrdreSupprimerHoraireSession", numero, resultat, mode,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool SupprimerHorairesSession(TNetBase* base, const std::vector<std::uint32_t>& numeros, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreHoraireSession, base, "TOrdreSupprimerTableauDeHorairesSession", numeros,
                                 resultat, mode);
}

bool ModifierHoraireHoraireSession(TNetBase* base, std::uint32_t numero, double horaire, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  // Parameter 0 of a field modification is the new value; the entry itself is given by numero.
  return ExecuterSurArticleGenre(GenreHoraireSession, base, "TOrdreModifierHoraireHoraireSession", numero, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetReel(0, horaire); });
}

}  // namespace brevanor
