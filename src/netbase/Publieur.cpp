/*
 * Delivers publications to subscribers by comparing topic texts, where the dot after each word
 * makes a plain prefix test respect word limits: "API." does not match "APIX.". The base's
 * publisher puts filters in front of that delivery: a local base publishes nothing, and a topic
 * that concerns no subscription and no hold is dropped before its text is built. What passes is
 * delivered at once, or queued when exactly that topic is held. Switched-off topics are tested
 * last, at delivery, so a queued publication meets the switch when its hold ends.
 */
#include "netbase/Publieur.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/objects/ConversionDynamique.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TPublisher, TObject)
BV_DEFINIR_CLASSE(TPublisherStd, TPublisher)

namespace {

// The order is that of TypeEvenementSujet, and the bound 7 is repeated in publieurMots3,
// MotEvenementSujet and DecoderSujet: a new word must change them all.
constexpr const char* publieurMots[] = {"NotifGenerique",    "AvantCreation",     "ApresCreation",  "AvantModification",
                                        "ApresModification", "AvantSuppression", "ApresSuppression"};

TSujet publieurDecouper(std::string_view reste) {
  TSujet mots;
  while (!reste.empty()) {
    const std::size_t point = reste.find('.');
    mots.emplace_back(reste.substr(0, point));
    if (point == std::string_view::npos) break;
    reste.remove_prefix(point + 1);
  }
  return mots;
}

// A number forces the event word even for event 0, so the number keeps its place: event 0 with
// number 12 adds "NotifGenerique" and "12".
void publieurCompleter(TSujet& sujet, std::int32_t evenement, std::uint32_t numero) {
  if (evenement != 0 || numero != 0) sujet.push_back(MotEvenementSujet(evenement));
  if (numero != 0) sujet.push_back(std::to_string(numero));
}

// The words of a topic as SujetTable and SujetAPI make them, without building them: the
// number written in the buffer. Answers the count of words.
std::size_t publieurMots3(std::string_view racine, std::string_view nom, std::int32_t evenement, std::uint32_t numero,
                          std::array<std::string_view, 4>& mots, std::array<char, 16>& tampon) {
  // Must follow publieurCompleter word for word, otherwise the early test and the real topic
  // disagree. The views point into the arguments and the buffer, which must outlive them; a 32-bit
  // number needs at most 10 of the 16 characters.
  std::size_t n = 0;
  mots[n++] = racine;
  mots[n++] = nom;
  if (evenement != 0 || numero != 0)
    mots[n++] = evenement >= 0 && evenement < 7 ? std::string_view(publieurMots[evenement]) : std::string_view();
  if (numero != 0) {
    const auto [fin, ec] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), numero);
    mots[n++] = std::string_view(tampon.data(), static_cast<std::size_t>(fin - tampon.data()));
  }
  return n;
}

// Whether the text of the words (each followed by ".") starts with the text, or equals it.
bool publieurCommencePar(std::span<const std::string_view> mots, std::string_view texte, bool egal) {
  for (std::string_view mot : mots)
    for (std::string_view morceau : {mot, std::string_view(".")}) {
      // The text is used up while pieces remain, so it is a strict prefix: "API." against the
      // words API, X is true as a prefix and false as an equal.
      if (texte.empty()) return !egal;
      if (egal && morceau.size() > texte.size()) return false;
      const std::size_t pris = std::min(morceau.size(), texte.size());
      if (morceau.substr(0, pris) != texte.substr(0, pris)) return false;
      texte.remove_prefix(pris);
    }
  return texte.empty();
}

}  // namespace

std::string MotEvenementSujet(std::int32_t evenement) {
  return evenement >= 0 && evenement < 7 ? publieurMots[evenement] : std::string();
}

TPublisher::~TPublisher() = default;

std::string TPublisher::TexteSujet(const TSujet& sujet) {
  std::string t;
  for (const std::string& mot : sujet) t += mot + ".";
  return t;
}

// The list stays sorted, so a binary search finds both the duplicate and the insertion place. A
// duplicate leaves the first method in force. The subscriber's address serves only as an identity
// here; std::less gives unrelated pointers a total order.
bool TPublisher::Abonner(const TSujet& sujet, const void* abonne, TMethodeSujet methode) {
  TAbonnement a{TexteSujet(sujet), abonne, std::move(methode)};
  const auto avant = [](const TAbonnement& x, const TAbonnement& y) {
    return x.Texte != y.Texte ? x.Texte < y.Texte : std::less<const void*>()(x.Abonne, y.Abonne);
  };
  auto it = std::lower_bound(Abonnements.begin(), Abonnements.end(), a, avant);
  if (it != Abonnements.end() && it->Texte == a.Texte && it->Abonne == abonne) return false;
  Abonnements.insert(it, std::move(a));
  return true;
}

void TPublisher::Desabonner(const void* abonne) {
  std::erase_if(Abonnements, [abonne](const TAbonnement& a) { return a.Abonne == abonne; });
}

bool TPublisher::EstDesactive(const TSujet& sujet) const {
  const std::string texte = TexteSujet(sujet);
  return std::any_of(Eteints.begin(), Eteints.end(), [&](const std::string& e) { return texte.starts_with(e); });
}

// A topic is kept once however often it is switched off, so a single switch-on undoes them all.
// SuspendreAPI counts for itself for that reason.
void TPublisher::Desactiver(const TSujet& sujet, bool rallumer) {
  const std::string texte = TexteSujet(sujet);
  if (rallumer)
    std::erase(Eteints, texte);
  else if (std::find(Eteints.begin(), Eteints.end(), texte) == Eteints.end())
    Eteints.push_back(texte);
}

void TPublisher::Publier(const TSujet& sujet, const void* objet) {
  if (Abonnements.empty() || EstDesactive(sujet)) return;
  const std::string texte = TexteSujet(sujet);
  // A subscriber may subscribe or unsubscribe while it is called: the calls are chosen first.
  std::vector<std::pair<TMethodeSujet, TSujet>> appels;
  for (const TAbonnement& a : Abonnements)
    if (a.Texte == texte) appels.emplace_back(a.Methode, TSujet{});
  // These pointers into the subscriptions stay valid because no subscriber is called before the
  // methods have been copied into the list of calls.
  std::vector<const TAbonnement*> parents;
  for (const TAbonnement& a : Abonnements)
    if (a.Texte.size() < texte.size() && texte.starts_with(a.Texte)) parents.push_back(&a);
  std::stable_sort(parents.begin(), parents.end(),
                   [](const TAbonnement* x, const TAbonnement* y) { return x->Texte.size() > y->Texte.size(); });
  for (const TAbonnement* a : parents) {
    std::string_view reste(texte);
    reste.remove_prefix(a->Texte.size());
    // Without its last dot the remainder splits cleanly: for "NETQO.T.ApresCreation.12." a
    // subscriber of "NETQO.T." receives the words ApresCreation and 12.
    if (reste.ends_with('.')) reste.remove_suffix(1);
    appels.emplace_back(a->Methode, publieurDecouper(reste));
  }
  for (auto& [methode, reste] : appels) {
    try {
      if (methode) methode(this, reste, objet);
    } catch (...) {
      // A subscriber's failure never stops the others nor the change that published.
    }
  }
}

// A publisher without a base counts as local, so its table and API publications stop here.
bool TPublisherStd::Local() const {
  if (Base == nullptr || Base->EstLocale()) return true;
  // Bases are of few kinds: the cast is remembered by kind.
  const TNetBaseZoK* zok = ConversionDynamique<TNetBaseZoK>(Base);
  return zok != nullptr && zok->PublicationSuspendue();
}

void TPublisherStd::Retenir(const TSujet& sujet) {
  const std::string texte = TexteSujet(sujet);
  for (TSujetRetenu& r : Retenus)
    if (r.Texte == texte) {
      ++r.Compte;
      return;
    }
  Retenus.push_back({texte, 1, {}});
}

// The queue is moved out and the hold erased before anything is delivered, since a subscriber may
// hold or release topics and so change Retenus. Delivery goes through Publier, so a new hold taken
// meanwhile does not catch the rest of this queue.
void TPublisherStd::Relacher(const TSujet& sujet) {
  const std::string texte = TexteSujet(sujet);
  auto it = std::find_if(Retenus.begin(), Retenus.end(), [&](const TSujetRetenu& r) { return r.Texte == texte; });
  if (it == Retenus.end() || --it->Compte > 0) return;
  std::vector<TSujet> attente = std::move(it->EnAttente);
  Retenus.erase(it);
  for (const TSujet& s : attente) Publier(s, nullptr);
}

bool TPublisherStd::EstRetenu(const TSujet& sujet) const {
  const std::string texte = TexteSujet(sujet);
  return std::any_of(Retenus.begin(), Retenus.end(), [&](const TSujetRetenu& r) { return r.Texte == texte; });
}

// A hold covers its exact topic only: holding "API.X." lets "API.X.ApresCreation." through.
void TPublisherStd::PublierOuRetenir(const TSujet& sujet, const void* objet) {
  const std::string texte = TexteSujet(sujet);
  for (TSujetRetenu& r : Retenus)
    if (r.Texte == texte) {
      r.EnAttente.push_back(sujet);
      return;
    }
  Publier(sujet, objet);
}

// Holds count as well as subscriptions: a publication queued under a hold can still reach someone
// who subscribes before the release.
bool TPublisherStd::Concerne(std::span<const std::string_view> mots) const {
  for (const TAbonnement& a : Abonnements)
    if (publieurCommencePar(mots, a.Texte, false)) return true;
  return RetientMots(mots);
}

bool TPublisherStd::RetientMots(std::span<const std::string_view> mots) const {
  for (const TSujetRetenu& r : Retenus)
    if (publieurCommencePar(mots, r.Texte, true)) return true;
  return false;
}

void TPublisherStd::RetenirAPI(std::string_view nom, std::int32_t evenement, std::uint32_t numero) {
  std::array<std::string_view, 4> mots;
  std::array<char, 16> tampon;
  const std::size_t n = publieurMots3("API", nom, evenement, numero, mots, tampon);
  // A topic already held passes this test even without a subscriber, so nested holds go on being
  // counted.
  if (!Concerne(std::span(mots).first(n))) return;
  TSujet sujet;
  SujetAPI(std::string(nom), evenement, sujet, numero);
  Retenir(sujet);
}

void TPublisherStd::RelacherAPI(std::string_view nom, std::int32_t evenement, std::uint32_t numero) {
  std::array<std::string_view, 4> mots;
  std::array<char, 16> tampon;
  const std::size_t n = publieurMots3("API", nom, evenement, numero, mots, tampon);
  if (!RetientMots(std::span(mots).first(n))) return;
  TSujet sujet;
  SujetAPI(std::string(nom), evenement, sujet, numero);
  Relacher(sujet);
}

void TPublisherStd::SujetTable(TCustomNetTable* table, std::int32_t evenement, TSujet& sujet, std::uint32_t numero) {
  // This registration, by address, is what lets PublierTable go past its first test; a null table
  // can be registered too and gets an empty name.
  TablesPubliees.insert(table);
  sujet = {"NETQO", table != nullptr ? table->GetNom() : std::string()};
  publieurCompleter(sujet, evenement, numero);
}

void TPublisherStd::PublierTable(TCustomNetTable* table, std::int32_t evenement, const void* objet, std::uint32_t numero) {
  // The lookup by address comes first, so a table whose topic was never asked for costs neither
  // the base test nor any word.
  if (!EstPubliee(table) || Local()) return;
  std::array<std::string_view, 4> mots;
  std::array<char, 16> tampon;
  const std::string_view nom = table != nullptr ? std::string_view(table->GetNom()) : std::string_view();
  if (!Concerne(std::span(mots).first(publieurMots3("NETQO", nom, evenement, numero, mots, tampon)))) return;
  TSujet sujet;
  SujetTable(table, evenement, sujet, numero);
  PublierOuRetenir(sujet, objet);
}

void TPublisherStd::SujetAPI(const std::string& nom, std::int32_t evenement, TSujet& sujet, std::uint32_t numero) const {
  sujet = {"API", nom};
  publieurCompleter(sujet, evenement, numero);
}

void TPublisherStd::SujetAPIMots(const TSujet& mots, TSujet& sujet) const {
  sujet = {"API"};
  sujet.insert(sujet.end(), mots.begin(), mots.end());
}

void TPublisherStd::PublierAPI(const std::string& nom, std::int32_t evenement, const void* objet, std::uint32_t numero) {
  if (Local()) return;
  std::array<std::string_view, 4> mots;
  std::array<char, 16> tampon;
  if (!Concerne(std::span(mots).first(publieurMots3("API", nom, evenement, numero, mots, tampon)))) return;
  TSujet sujet;
  SujetAPI(nom, evenement, sujet, numero);
  PublierOuRetenir(sujet, objet);
}

// Only the first suspension and the last resumption touch the switch: after two suspensions, one
// resumption leaves the API topics off. A publication made meanwhile is lost unless its topic is
// held.
void TPublisherStd::SuspendreAPI() {
  if (CompteurSuspensionAPI == 0) Desactiver({"API"}, false);
  ++CompteurSuspensionAPI;
}

void TPublisherStd::ReprendreAPI() {
  // A resumption without a suspension is ignored, which keeps the count from going below 0.
  if (CompteurSuspensionAPI == 0) return;
  if (--CompteurSuspensionAPI == 0) Desactiver({"API"}, true);
}

// Expects the words after the table or API name, as a subscriber of that level receives them:
// ApresCreation, 12 gives 2 and the number 12. An unknown first word gives 0, the same as
// NotifGenerique.
std::int32_t TPublisherStd::DecoderSujet(const TSujet& mots, std::optional<std::uint32_t>& numero) {
  numero.reset();
  std::int32_t evenement = 0;
  if (!mots.empty())
    for (std::int32_t i = 0; i < 7; ++i)
      if (mots[0] == publieurMots[i]) evenement = i;
  if (mots.size() >= 2) {
    std::uint32_t n = 0;
    const std::string& m = mots[1];
    const auto [fin, ec] = std::from_chars(m.data(), m.data() + m.size(), n);
    // The whole word must be a number that fits 32 bits: "12x" and "4294967296" both give 0, which
    // differs from the empty optional left when there is no second word.
    numero = ec == std::errc() && fin == m.data() + m.size() ? n : 0;
  }
  return evenement;
}

}  // namespace brevanor
