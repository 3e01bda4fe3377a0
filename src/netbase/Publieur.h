#pragma once
// Topics: a topic is a list of words; its text is every word followed by ".". A publisher
// delivers a publication to the subscribers of that topic and of every leading part of it;
// a switched-off topic silences itself and everything under it. The base's publisher names
// the record changes of its tables ("NETQO") and the announcements of the timetable code
// ("API").
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

class TNetBase;
class TCustomNetTable;

using TSujet = std::vector<std::string>;
class TPublisher;
// Called with the publisher, the words that follow the subscribed topic and the payload.
using TMethodeSujet = std::function<void(TPublisher* editeur, const TSujet& reste, const void* objet)>;

class TPublisher : public TObject {
  BV_CLASSE(TPublisher)

 public:
  TPublisher() = default;
  ~TPublisher() override;

  static std::string TexteSujet(const TSujet& sujet);
  // One subscription per topic and subscriber; false when it was already there.
  [[nodiscard]] bool Abonner(const TSujet& sujet, const void* abonne, TMethodeSujet methode);
  // Every subscription of the subscriber.
  void Desabonner(const void* abonne);
  void Vider() { Abonnements.clear(); }
  std::size_t NombreAbonnements() const { return Abonnements.size(); }
  // The subscribers of exactly the topic, then those of its leading parts (the longest
  // first); a subscriber's exception is swallowed. Nothing under a switched-off topic.
  void Publier(const TSujet& sujet, const void* objet);
  // Switches the topic off, or on again with rallumer.
  void Desactiver(const TSujet& sujet, bool rallumer);
  bool EstDesactive(const TSujet& sujet) const;

 protected:
  struct TAbonnement {
    std::string Texte;
    const void* Abonne = nullptr;
    TMethodeSujet Methode;
  };
  std::vector<TAbonnement> Abonnements;  // in order of (text, subscriber)
  std::vector<std::string> Eteints;
};

// The event words of a topic, by index.
enum TypeEvenementSujet : std::int32_t {
  ES_NotifGenerique = 0,
  ES_AvantCreation = 1,
  ES_ApresCreation = 2,
  ES_AvantModification = 3,
  ES_ApresModification = 4,
  ES_AvantSuppression = 5,
  ES_ApresSuppression = 6,
};
// The word of an event index; empty outside 0 to 6.
std::string MotEvenementSujet(std::int32_t evenement);

class TPublisherStd : public TPublisher {
  BV_CLASSE(TPublisherStd)

 public:
  TPublisherStd() = default;
  explicit TPublisherStd(TNetBase* base) : Base(base) {}

  TNetBase* GetBase() const { return Base; }
  // ["NETQO", table] then the event word (when the event or the number is not 0), then the
  // number (when not 0). Asking for it makes the table's events published.
  void SujetTable(TCustomNetTable* table, std::int32_t evenement, TSujet& sujet, std::uint32_t numero);
  bool EstPubliee(const TCustomNetTable* table) const { return TablesPubliees.count(table) != 0; }
  // Nothing for a table no one asked a topic for, nor while the base is local.
  void PublierTable(TCustomNetTable* table, std::int32_t evenement, const void* objet, std::uint32_t numero);
  void SujetAPI(const std::string& nom, std::int32_t evenement, TSujet& sujet, std::uint32_t numero) const;
  void SujetAPIMots(const TSujet& mots, TSujet& sujet) const;
  void PublierAPI(const std::string& nom, std::int32_t evenement, const void* objet, std::uint32_t numero);
  // Holds and releases the "API" topic of SujetAPI. A topic no one subscribes to is not held
  // (no text is built for it); a release finds the hold or does nothing.
  void RetenirAPI(std::string_view nom, std::int32_t evenement, std::uint32_t numero);
  void RelacherAPI(std::string_view nom, std::int32_t evenement, std::uint32_t numero);
  // Nested suspensions of the "API" topics.
  void SuspendreAPI();
  void ReprendreAPI();
  std::int32_t GetCompteurSuspensionAPI() const { return CompteurSuspensionAPI; }
  // The event index of the first word (0 when none or unknown) and the number of the second
  // (0 when it is not one; none without a second word).
  static std::int32_t DecoderSujet(const TSujet& mots, std::optional<std::uint32_t>& numero);

  bool OptionPublicationCours = false;

  // Holding a topic back (nested per topic): its publications wait, kept as their topic alone
  // (a payload is lent for the call only), and the last release delivers them in order
  // without payload. The hold flag says that a caller brackets a change with holds.
  void Retenir(const TSujet& sujet);
  void Relacher(const TSujet& sujet);
  bool EstRetenu(const TSujet& sujet) const;
  bool Retenue = false;
  // No subscription and no topic held: no publication is delivered nor waits, RetenirAPI holds
  // nothing and RelacherAPI finds nothing to release.
  bool SansAbonneNiRetenue() const { return Abonnements.empty() && Retenus.empty(); }

 private:
  bool Local() const;
  // Whether a publication of the topic of these words would be delivered to a subscriber or
  // wait under a hold; read without building the topic.
  bool Concerne(std::span<const std::string_view> mots) const;
  bool RetientMots(std::span<const std::string_view> mots) const;
  // Delivers, or keeps waiting when the topic is held.
  void PublierOuRetenir(const TSujet& sujet, const void* objet);
  struct TSujetRetenu {
    std::string Texte;
    std::int32_t Compte = 0;
    std::vector<TSujet> EnAttente;
  };
  std::vector<TSujetRetenu> Retenus;

  TNetBase* Base = nullptr;  // not owned
  std::int32_t CompteurSuspensionAPI = 0;
  std::set<const TCustomNetTable*> TablesPubliees;
};

}  // namespace brevanor
