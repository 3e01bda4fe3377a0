#pragma once
// Shared data of a base: a datum (anything a base file stores) with its fixed sequence of
// writing, reading and verifying; a shared table of fixed-size wire records with its free
// places and save points; the commands that carry a change of one datum.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "containers/VecteurTrie.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Resultat.h"
#include "netbase/FichierReseau.h"
#include "netbase/Fusion.h"
#include "netbase/Ordres.h"

namespace brevanor {

class TNetBase;
class TNetFichier;
class TNetFormatter;
class TCommandeModification;

// The events of a datum, allocated when the module starts.
struct TEvenementsNetDonnee {
  TypeEventId AvantLecture = 0, ApresLecture = 0, AvantEcriture = 0, ApresEcriture = 0, AvantVerification = 0,
              ApresVerification = 0, CommandeEcrite = 0;
  // Of a table: around a change applied, after a file was loaded, the record notification
  // (NotifierModification) and the four steps of a merge (with the merge's parameters).
  TypeEventId AvantApplication = 0, ApresApplication = 0, ApresChargementFichier = 0, NotificationArticle = 0,
              AvantFusionTable = 0, FusionTableGenre0 = 0, FusionTableGenre1 = 0, FinFusionTable = 0;
};
const TEvenementsNetDonnee& EvenementsNetDonnee();

class TCustomNetDonnee : public TObjetEvent {
  BV_CLASSE(TCustomNetDonnee)

 public:
  TCustomNetDonnee() = default;
  // The base owns the datum once it is constructed; it is stored in the base's file of
  // that extension.
  TCustomNetDonnee(TNetBase* base, std::string extension, std::string nom);
  ~TCustomNetDonnee() override;
  void Construire() override;
  void AvantDestruction() override;

  const std::string& GetNom() const { return Nom; }
  TNetBase* GetBase() const { return Base; }
  TNetFichier* GetFichier() const { return Fichier; }

  [[nodiscard]] virtual TResultat* LireEnteteDonnee(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* LireDonnee(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* AvantLecture();
  [[nodiscard]] virtual TResultat* ApresLecture();
  // False for a datum its base's file must not hold under the header it writes (a table kept
  // only by older bases): the file's writing passes it over.
  virtual bool EcriteDansFichier() const { return true; }
  [[nodiscard]] virtual TResultat* EcrireEnteteDonnee(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* EcrireDonnee(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* AvantEcriture();
  [[nodiscard]] virtual TResultat* ApresEcriture();
  [[nodiscard]] virtual TResultat* VerifierEntete(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* VerifierDonnee(TNetFormatter*) { return nullptr; }
  [[nodiscard]] virtual TResultat* AvantVerification();
  [[nodiscard]] virtual TResultat* ApresVerification();
  virtual void Reinitialiser() {}
  [[nodiscard]] virtual TResultat* AppliquerCommande(TCommandeModification*) { return nullptr; }
  // The record table a transaction opens a layer of: none but for a record-table datum.
  virtual void* TableEnregistrements() const { return nullptr; }
  // The cell that holds it (TableEnregistrements is its content, nil without a cell).
  virtual void** CelluleEnregistrements() const { return nullptr; }

  // The four writing steps, always all four; any error raises
  // EExceptionSerializationNetDonnee carrying them.
  virtual void Serialiser(TNetFormatter* f);
  // The four reading steps, likewise; EExceptionDeserializationNetDonnee.
  virtual void Deserialiser(TNetFormatter* f);
  // The header check, then the body check only when the header was good.
  [[nodiscard]] TResultat* VerifierFichier(TNetFormatter* f);

  bool GetEnvoiPartiel();
  void SetEnvoiPartiel(bool v);

 protected:
  std::string Nom;
  std::string Extension;
  TNetBase* Base = nullptr;          // not owned
  TNetFichier* Fichier = nullptr;    // not owned
  TPossede<TNetEnvoiPartiel> EnvoiPartiel;
};

class TCustomNetTable;
class TAssociationStringObject;

// The parameters of one merge of a base into another.
class TNetParametresFusion : public TObjetTemporaire {
  BV_CLASSE(TNetParametresFusion)

 public:
  explicit TNetParametresFusion(std::uint8_t options = 0, TObject* donnees = nullptr)
      : Options(options), Donnees(donnees) {}
  void SetBaseSource(TNetBase* base);
  void SetBaseDestination(TNetBase* base);
  // Moves the gathered errors into the result (under it when it holds errors) and clears them.
  void TransfererResultat(TResultat*& resultat);

  std::uint8_t Options = 0;
  std::uint8_t Genre = 0;  // 0 to 7
  // The kind of the whole merge (1 a chosen base, 3 a converted one), in every pass, pass 0
  // included (whose Genre is 0); 0 when the merge does not tell it.
  std::uint8_t GenreDemande = 0;
  TResultat* Resultat = nullptr;
  std::int32_t NumeroBaseSource = -1;
  std::int32_t NumeroBaseDestination = -1;
  TNetBase* BaseSource = nullptr;
  TNetBase* BaseDestination = nullptr;
  TCustomNetTable* TableSource = nullptr;
  TCustomNetTable* TableDestination = nullptr;
  // The merge's own data, given at creation (not owned): the kinds find their typed options
  // there by the class they know.
  TObject* Donnees = nullptr;
  // Which source record became which destination record, per source table, for the tables
  // merged after it (made by the first table that notes one).
  TCorrespondancesFusion Correspondances;
};

// Adds a merge error to the parameters' result, made "Erreur pendant la fusion" first.
void AjouterErreurFusion(TNetParametresFusion* parametres, TResultat* resultat);

// What a table saves about itself across a re-declaration of the tables; empty here.
class TInfoCustomNetTable : public TObject {
  BV_CLASSE(TInfoCustomNetTable)

 public:
  TInfoCustomNetTable() = default;
};

// A record notification, 2080 bytes: a short text (its length byte, then at most 19
// characters) at offset 0, the kind (0 creation, 1 modification, 2 deletion) at 20, the
// record's position at 28 and the record's wire form from 32.
struct TNotificationArticle {
  static constexpr std::size_t Taille = 2080;
  static constexpr std::size_t DebutArticle = 32;
  static constexpr std::size_t TailleArticleMax = Taille - DebutArticle;
  std::string Texte;
  std::uint8_t Genre = 0;
  std::uint32_t Position = 0;
  std::span<const std::uint8_t> Article;  // into the bytes read

  // False when the bytes are not one notification (size, text length, kind).
  [[nodiscard]] static bool Lire(std::span<const std::uint8_t> octets, TNotificationArticle& n);
  // The 2080 bytes of a notification; the text is cut to 19 characters, the record to its room.
  static std::vector<std::uint8_t> Ecrire(std::uint8_t genre, std::uint32_t position, const std::string& texte,
                                          std::span<const std::uint8_t> article);
};

// A datum of fixed-size wire records.
class TCustomNetTable : public TCustomNetDonnee {
  BV_CLASSE(TCustomNetTable)

 public:
  TCustomNetTable() = default;
  TCustomNetTable(TNetBase* base, std::string extension, std::string nom, std::uint32_t tailleArticle);

  std::uint32_t GetTailleArticle() const { return TailleArticle; }
  std::uint8_t* GetTampon() { return Tampon.data(); }
  TVecteurTrie& GetPlacesLibres() { return PlacesLibres; }

  [[nodiscard]] TResultat* ApresLecture() override;
  void Reinitialiser() override;
  virtual void ApresChargement() {}
  // Each notifies its event; no error.
  [[nodiscard]] virtual TResultat* FaireApresChargementFichier();
  [[nodiscard]] virtual TResultat* AvantApplication(const void* reseau, void* curseur, std::int32_t genre);
  [[nodiscard]] virtual TResultat* ApresApplication(const void* reseau, void* curseur, std::int32_t genre);
  // Notifies the record-notification event with the object; answers 0.
  virtual std::int32_t NotifierModification(TObject* objet);
  virtual std::int32_t AvantJournal(std::int32_t) { return 0; }
  virtual std::int32_t ApresJournal(std::int32_t) { return 0; }

  // Merges the source table into the destination, with the destination's base current
  // meanwhile; nothing when the merge's genre is not one of the source's.
  [[nodiscard]] static TResultat* Fusionner(TCustomNetTable* destination, TCustomNetTable* source,
                                            TNetParametresFusion* parametres);
  // On the source: genre 0 or another genre, when the genre is one of the table's.
  [[nodiscard]] virtual TResultat* FusionnerTable(TCustomNetTable* destination, TNetParametresFusion* parametres);
  [[nodiscard]] virtual TResultat* FusionnerArticle(void*, TNetParametresFusion*) { return nullptr; }
  // Each notifies its merge event with the parameters and answers their result.
  [[nodiscard]] virtual TResultat* AvantFusionTable(TCustomNetTable* source, TNetParametresFusion* p);
  [[nodiscard]] virtual TResultat* FusionnerTableGenre0(TNetParametresFusion* p);
  [[nodiscard]] virtual TResultat* FusionnerTableGenre1(TNetParametresFusion* p);
  [[nodiscard]] virtual TResultat* FinFusionTable(TCustomNetTable* source, TNetParametresFusion* p);
  // The merge genres (bits 0 to 7) the table takes part in; {1, 3} at creation.
  std::uint8_t GenresFusion = (1u << 1) | (1u << 3);

  // The table's place among its base's tables; -1 outside a base.
  std::int32_t IndexTable = -1;

  // A copy of the free places; restoring keeps the copy when garder.
  virtual void SauverTable();
  [[nodiscard]] virtual TErreur* RestaurerTable(bool garder);
  [[nodiscard]] virtual TErreur* LibererTableSauvee();

  // The information the table keeps across a re-declaration: none here.
  [[nodiscard]] virtual TInfoCustomNetTable* CreerInfos() { return nullptr; }
  virtual void SauverInfos(TInfoCustomNetTable*) {}
  virtual void RestaurerInfos(TInfoCustomNetTable*) {}
  // Stores the table's information (when it has one) in the association under its name (the
  // association, or whoever frees its values, owns it); gives back the information found
  // there under its name.
  void SauverInfosDans(TAssociationStringObject* association);
  void RestaurerInfosDepuis(TAssociationStringObject* association);

  // Applies a record notification: unless it is a deletion, its record goes into the
  // buffer. Bytes that are not one notification, or a record wider than its room, are
  // refused.
  [[nodiscard]] virtual TResultat* AppliquerNotification(std::span<const std::uint8_t> notification);

 protected:
  std::uint32_t TailleArticle = 0;
  std::vector<std::uint8_t> Tampon;
  TVecteurTrie PlacesLibres{16};
  std::optional<TVecteurTrie> PlacesLibresSauvees;
};

// A change of one named datum; executing it hands it to that datum.
class TCommandeModification : public TNotificationReseau {
  BV_CLASSE(TCommandeModification)

 public:
  TCommandeModification() = default;
  explicit TCommandeModification(TCustomNetDonnee* donnee);
  TResultat* Traiter() override;
  // The inherited request, then the datum's name. Reading finds the datum of that name in
  // the base of the current base number; a name that base does not hold is the read error.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TCustomNetDonnee* GetNetDonnee() const { return NetDonnee; }
  // Replayed from the journal of the base file: its record converts as the file's records do
  // (TNetQo::DrapeauLectureFichier); a command from anywhere else converts strictly.
  bool EstRejouee() const { return Rejouee; }
  void MarquerRejouee() { Rejouee = true; }

 protected:
  TCustomNetDonnee* NetDonnee = nullptr;  // not owned
  bool Rejouee = false;  // set by the journal's replay only, never read from a stream
};

enum TypeModificationArticle : std::uint32_t { MA_Creation = 0, MA_Modification = 1, MA_Suppression = 2 };

class TNetQo;

// A change of one record: its kind, its ident and its wire form.
class TCommandeModificationArticle : public TCommandeModification {
  BV_CLASSE(TCommandeModificationArticle)

 public:
  TCommandeModificationArticle() = default;
  // Of the table's current record, converted to its wire form.
  TCommandeModificationArticle(TNetQo* table, std::uint32_t genre);
  void Construire() override;
  void SerialiserModeRequete(IFormatter* f) override;
  // The datum must be a shared table and the size read its wire size: else the read error.
  void DeserialiserModeRequete(IFormatter* f) override;

  std::uint32_t GetGenre() const { return Genre; }
  void SetGenre(std::uint32_t g) { Genre = g & 0x7F; }
  std::uint32_t GetIdent() const { return Ident; }
  const std::vector<std::uint8_t>& GetArticle() const { return Article; }
  // The message of the failed conversion of the record; empty when it was converted.
  const std::string& GetErreurConversion() const { return ErreurConversion; }
  // A new command of the same datum, kind, ident and record (owned by the caller).
  [[nodiscard]] TCommandeModificationArticle* CreerCopie() const;

 private:
  TNetQo* TableSource = nullptr;
  std::uint32_t Taille = 0;
  std::vector<std::uint8_t> Article;
  std::uint32_t Ident = 0;
  std::uint32_t Genre = 0;
  std::string ErreurConversion;
};

void InitialiserNetDonnee();

}  // namespace brevanor
