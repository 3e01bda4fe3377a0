#pragma once
// The product's shared database and the base class of its tables. The base keeps its files'
// extension, its topic publisher and its innermost open transaction; a table publishes every
// record change on the base's topics, registers itself with the open transaction and
// journals the change as a "CMD" record (held by the transaction, or appended at once) when
// the base's control writes changes through.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TPublisherStd;
class TOptionsVerification;
class TNetTransaction;
class TNetBaseZoK;
class TCommandeModificationArticle;

class TContexteApplication;
// The product base of that number in the context (made there on first use); nil when there
// is none or it is not a product base.
TNetBaseZoK* NetBaseDeNumero(TContexteApplication& contexte, std::int32_t numero);

// The settings record of a base: everything the base's settings orders write. Its stream
// form, in the base file's "PARAM" section, is in netbase/InfosBase.h: the fields at their
// places of the layout, and in its property bag the values this program keeps beside them
// (the blocks of later owners without a place, the colours and switches of frequencies 1 and 2,
// the calculation switches). The consultation passwords (text settings 5 and 6) are held as
// salted hashes (platform/MotsDePasse.h), empty for no password.
struct TypeInfosBase {
  // The largest softening block a record carries.
  static constexpr std::size_t TailleMaxBlocAssouplissements = 196;
  static constexpr std::size_t JoursSelecteurs = 8;     // day selectors 0 to 7
  static constexpr std::size_t NombreFrequences = 3;    // 0 every week, 1 and 2 the fortnights
  // One entry of the sequences (per step of the day): label of at most 3 characters and
  // the display flag of each of the two outputs.
  struct TSequence {
    std::string Libelle;
    std::array<std::uint8_t, 2> Affichage{};
    bool operator==(const TSequence&) const = default;
  };
  // One hour label of the grid (per step of the day): label of at most 6 characters, the
  // hour, the display flag of each of the two outputs.
  struct TLibelleHoraire {
    std::string Libelle;
    double Heure = 0.0;
    std::array<std::uint8_t, 2> Affichage{};
    bool operator==(const TLibelleHoraire&) const = default;
  };

  std::uint8_t JoursOuvres = 0x1F;   // bit d: day d of the school week (0 its first weekday) is worked
  std::uint16_t PasParJour = 20;     // time steps of a day
  std::uint16_t MinutesParPas = 30;  // length of a step
  std::uint32_t OptionsCalcul = 0;   // calculation switches, one bit each
  std::array<std::array<std::uint8_t, JoursSelecteurs>, 2> DemiJoursLibres{};  // [half-day][day]
  std::array<std::uint8_t, JoursSelecteurs> JoursDemiPension{};
  std::array<std::uint8_t, NombreFrequences> FrequencesActives{};
  std::array<std::array<std::int32_t, 4>, NombreFrequences> CouleursFrequences{};
  std::array<TypeDomaineHebdomadaire, NombreFrequences> DomainesFrequences{};  // 21 bytes as a block
  std::array<std::int32_t, 11> OptionsCalculs{};                             // 44 bytes as a block
  std::array<std::uint8_t, 13> Booleens{};    // by genre; 12: the print-alert switch
  std::array<std::int32_t, 2> Entiers{};      // by genre; 1: the print-alert limit
  // A record not yet given its defaults holds a grid that its stored form can hold: 10
  // sequences of 2 steps, 5 days from Monday (its PasParJour and MinutesParPas above).
  std::array<std::uint32_t, 9> Cardinaux{2, 10, 5, 2};
  std::array<double, 3> DatesHeures{};
  std::array<double, 5> Durees{1.0 / 24};     // durations in days
  std::array<std::string, 7> Textes;          // by genre, widths in LargeurTexte
  std::array<std::string, 7> LibellesExtraction;  // at most 30 characters each
  std::array<std::array<std::uint8_t, 8>, 4> Ensembles{};  // by genre, sizes in TailleEnsemble
  std::vector<TSequence> Sequences;
  std::array<std::vector<TLibelleHoraire>, 2> LibellesHoraires;  // by position in the step
  std::array<std::vector<double>, 2> JoursFermeture;  // closing dates by half-day, increasing
  // The blocks of the school-parameter windows, kept whole.
  std::array<std::uint8_t, 5900> DemiPension{};
  std::array<std::uint8_t, 424> InfosLogo{};
  std::array<std::uint8_t, 40> ParametresSite{};
  std::array<std::uint8_t, 16> InfoPoids{};
  std::array<std::uint8_t, 8> InfosGestionEleves{};
  std::array<std::uint8_t, 2562> NommageParties{};
  std::array<std::uint8_t, 16> PreferencesPrev{};
  // The bounds of options 1 to 9 of the multi-calculation (element option - 1): first value,
  // last value, step.
  std::array<std::array<std::int32_t, 3>, 9> BornesOptionsMultiCalcul{};
  std::array<std::uint8_t, 4> InterClasse{};
  // The softening block of the base, in the layout of the base's version (empty: the base
  // never stored one); the engine's softening set reads it when the base is installed and
  // writes it back at every change.
  std::vector<std::uint8_t> BlocAssouplissements;
  // Not stored: the block is in the current layout (written by this program since the record
  // was read), whatever the version of the file it came from.
  bool BlocAssouplissementsActuel = false;
  // The school's logo: the bytes of a Windows bitmap file (empty: none), stored last.
  std::vector<std::uint8_t> Logo;
  // The blocks of the settings' later owners, by owner number (kept whole, an unknown number
  // kept as it was read); an empty block is not stored.
  std::map<std::uint16_t, std::vector<std::uint8_t>> BlocsReglages;
  // Not stored: the weeks that lie in holidays, rebuilt by the school year's logic.
  TypeDomaineHebdomadaire SemainesVacances{};
  // The country code of the program that last wrote the record.
  std::uint8_t CodePays = 0;
  // The switch that the administration import sets, and the version of the administration
  // exchange files.
  std::uint8_t LienAdministration = 0;
  std::uint8_t VersionFichiersAdministration = 7;

  // The settings by name: each is the element of its value kind's array at the setting's
  // index in the setting orders (a boolean setting is a byte 0 or 1).
#define BV_REGLAGE(Type, Nom, Tableau, Indice)                 \
  Type& Nom() { return Tableau[Indice]; }                      \
  const Type& Nom() const { return Tableau[Indice]; }
  BV_REGLAGE(std::uint8_t, RegrouperMiJournee, Booleens, 0)
  BV_REGLAGE(std::uint8_t, ParametreBooleen1, Booleens, 1)
  BV_REGLAGE(std::uint8_t, RecommencerHeuresPleines, Booleens, 2)
  BV_REGLAGE(std::uint8_t, EquilibrerServices, Booleens, 3)
  BV_REGLAGE(std::uint8_t, EtalerCours, Booleens, 4)
  BV_REGLAGE(std::uint8_t, CompterTrousDPProfs, Booleens, 5)
  BV_REGLAGE(std::uint8_t, CompterTrousDPClasses, Booleens, 6)
  BV_REGLAGE(std::uint8_t, ConformiteMEF, Booleens, 7)
  BV_REGLAGE(std::uint8_t, ParametreBooleen8, Booleens, 8)
  BV_REGLAGE(std::uint8_t, RepartiteurIndisponibilites, Booleens, 9)
  BV_REGLAGE(std::uint8_t, AffichageSequences, Booleens, 10)
  BV_REGLAGE(std::uint8_t, AfficherDiscipline, Booleens, 11)
  BV_REGLAGE(std::uint8_t, AlerteImpression, Booleens, 12)
  BV_REGLAGE(std::int32_t, NombreDemiJourneesDEP, Entiers, 0)
  BV_REGLAGE(std::int32_t, LimiteAlerteImpression, Entiers, 1)
  BV_REGLAGE(std::uint32_t, PasParSequence, Cardinaux, 0)
  BV_REGLAGE(std::uint32_t, SequencesParJour, Cardinaux, 1)
  BV_REGLAGE(std::uint32_t, NombreJours, Cardinaux, 2)
  BV_REGLAGE(std::uint32_t, PremierJourSemaine, Cardinaux, 3)
  BV_REGLAGE(std::uint32_t, NombreSemaines, Cardinaux, 4)
  BV_REGLAGE(std::uint32_t, MaxContraintesAssouplies, Cardinaux, 5)
  BV_REGLAGE(std::uint32_t, NumeroCodeMaximum, Cardinaux, 6)
  BV_REGLAGE(std::uint32_t, EffectifClasseParDefaut, Cardinaux, 7)
  BV_REGLAGE(std::uint32_t, EffectifGroupeParDefaut, Cardinaux, 8)
  BV_REGLAGE(double, DebutAnnee, DatesHeures, 0)
  BV_REGLAGE(double, FinAnnee, DatesHeures, 1)
  BV_REGLAGE(double, DateMiseAJourSMS, DatesHeures, 2)
  BV_REGLAGE(double, DureeSequence, Durees, 0)
  BV_REGLAGE(double, DureeTotalDGH, Durees, 1)
  BV_REGLAGE(double, DureeTotalHSA, Durees, 2)
  BV_REGLAGE(double, DureeQuotite, Durees, 3)
  BV_REGLAGE(double, SeuilDEP, Durees, 4)
  BV_REGLAGE(std::string, TexteCourt, Textes, 0)
  BV_REGLAGE(std::string, NomSemaineQ1, Textes, 1)
  BV_REGLAGE(std::string, NomSemaineQ2, Textes, 2)
  BV_REGLAGE(std::string, RacinePublicationHTML, Textes, 3)
  BV_REGLAGE(std::string, CommentaireFichier, Textes, 4)
  BV_REGLAGE(std::string, MotDePasseConsultation1, Textes, 5)
  BV_REGLAGE(std::string, MotDePasseConsultation2, Textes, 6)
  // The sets: one byte of flags, but the placement options' 64 members (8 bytes).
  BV_REGLAGE(std::uint8_t, OptionsQuinzaine, Ensembles[0], 0)
  BV_REGLAGE(std::uint8_t, JoursIgnores, Ensembles[1], 0)
  BV_REGLAGE(std::uint8_t, OptionsRencontres, Ensembles[3], 0)
  std::array<std::uint8_t, 8>& OptionsPlacement() { return Ensembles[2]; }
  const std::array<std::uint8_t, 8>& OptionsPlacement() const { return Ensembles[2]; }
#undef BV_REGLAGE

  // The width of the text of a genre (0: any length); the byte size of the set of a genre
  // (0: no set of that genre).
  static constexpr std::size_t LargeurTexte(std::size_t genre) {
    // 5 and 6: the consultation passwords' hashes, whole.
    constexpr std::size_t largeurs[] = {3, 10, 10, 0, 255, 0, 0};
    return genre < std::size(largeurs) ? largeurs[genre] : 0;
  }
  static constexpr std::uint32_t TailleEnsemble(std::uint32_t genre) {
    return genre == 2 ? 8 : (genre <= 3 ? 1 : 0);
  }
  bool operator==(const TypeInfosBase&) const = default;
};

// What the settings record of a new product base takes before its tables' default records are
// made (the model installs it when its module starts, with the country's defaults; nil: the
// record as it is). Installed before any base is created, read from any thread.
using TReglagesCreationBase = void (*)(TypeInfosBase& infos);
void InstallerReglagesCreationBase(TReglagesCreationBase reglages);

class TNetBaseZoK : public TNetBase {
  BV_CLASSE(TNetBaseZoK)

 public:
  TNetBaseZoK();
  // The extension is kept in lower case; every table declared takes it. The control object
  // is the product's (it keeps the base's settings record) unless another class is given.
  TNetBaseZoK(TContexteApplication* contexte, std::int32_t numero, std::string chemin = {},
              std::string extension = ".ZOK", TFabriqueControle controle = nullptr,
              TFabriqueSession session = nullptr);
  ~TNetBaseZoK() override;
  void Construire() override;
  // Rolls back the transactions left open, then frees the publisher before the base.
  void AvantDestruction() override;

  const std::string& GetExtension() const { return Extension; }
  TPublisherStd* Publisher() const { return Publieur.get(); }

  // A table of the base, attached to the base file of the base's extension: the table
  // class's constructor takes (base, extension, name, further arguments...).
  using TNetBase::DeclarerTable;
  template <class T, class... A>
  T* DeclarerTable(std::string nom, A&&... arguments) {
    return Creer<T>(this, Extension, std::move(nom), std::forward<A>(arguments)...);
  }

  // The settings record, to write: the open transactions that have not saved it yet (attempts,
  // see DebuterEssai) save it first, so that their rollbacks put it back.
  TypeInfosBase& Infos() {
    if (TransactionCourante != ReglagesSauvesPour) SauverInfosAvantEcriture();
    return InfosBase;
  }
  // The settings record, to read only: no transaction saves it.
  const TypeInfosBase& InfosLues() const { return InfosBase; }

  // Opens a transaction nested in the innermost open one; it becomes the innermost, with a
  // copy of the settings record that a rollback puts back. Without journal: nothing is
  // journaled nor published until it ends.
  virtual TNetTransaction* DebuterTransaction(bool sansJournal);
  // An attempt: a transaction, as above, that saves the settings record only at its first
  // write inside it through Infos(), as does every transaction opened inside it; one that
  // writes nothing has nothing to put back. For work that writes the record through Infos()
  // only, never through a reference or pointer taken before the attempt opened.
  TNetTransaction* DebuterEssai(bool sansJournal);
  TNetTransaction* DebuterTransactionSansJournal() { return DebuterTransaction(true); }
  TNetTransaction* GetTransactionCourante() const { return TransactionCourante; }
  // Kept by the transactions as they open and end.
  void SetTransactionCourante(TNetTransaction* transaction) { TransactionCourante = transaction; }
  // An ended transaction object, kept for the next DebuterTransaction.
  void RendreTransaction(TNetTransaction* transaction);

  // Not the main base, or an open transaction without journal.
  bool EstLocale() const override;
  void InitialiserReglagesCreation() override;
  bool EstEnLectureSeule() const;
  // Publication is suspended while the base's own (nested) suspension holds, or while the
  // innermost transaction is one without journal: the publication operations do nothing.
  bool PublicationSuspendue() const;
  void SuspendrePublication() { ++SuspensionPublication; }
  void ReprendrePublication() {
    if (SuspensionPublication > 0) --SuspensionPublication;
  }
  void InitialiserCopie(TNetBase* copie) override;
  // Creates the base file first when it is missing; an interrupted reading or a file that
  // cannot be created gives "Impossible de créer ou de lire la base %s".
  [[nodiscard]] TResultat* LireFichiers(ISourceFichiers* source) override;
  [[nodiscard]] bool DefinirNomFichier(const std::string& nom, bool enregistrer) override;
  // Checks the disk of the base first: "Disque pas prêt : %s" raised when it is not ready.
  [[nodiscard]] TResultat* EnregistrerSurDisque();
  // Writes every byte or raises EExceptionLectureStream "Erreur d'écriture".
  static void EcrireExactement(platform::TFlux* flux, const void* tampon, std::int64_t taille);

 private:
  std::string Extension;
  TPossede<TPublisherStd> Publieur;
  TNetTransaction* TransactionCourante = nullptr;  // the innermost; owned by its caller
  std::vector<TNetTransaction*> TransactionsLibres;  // ended ones, owned, used again
  // Saves the settings record into the undo record of every open transaction that has not
  // saved it, from the innermost out (those that have form the outer part of the chain).
  void SauverInfosAvantEcriture();
  friend class TInfosRollbackPreferencesZOK;

  TypeInfosBase InfosBase;
  // Nil, or a transaction opened since which the settings record was saved by it and by every
  // transaction it is nested in; every opening sets it to nil.
  const TNetTransaction* ReglagesSauvesPour = nullptr;
  std::int32_t EssaisDemandes = 0;  // DebuterEssai running
  std::int32_t SuspensionPublication = 0;
};

// Appends a record command to the base file of its table, flushed, then the table notifies
// the command written. A read-only base answers an error and writes nothing.
[[nodiscard]] TErreur* EcrireCommandeBase(TNetBaseZoK* base, TCommandeModificationArticle* commande);

// A table of the product: its record changes are published, registered with the open
// transaction and journaled; a command is applied by ident with the system's messages.
class TNetQoZoK : public TNetQo {
  BV_CLASSE(TNetQoZoK)

 public:
  TNetQoZoK() = default;
  using TNetQo::TNetQo;

  TNetBaseZoK* BaseZoK() const;

  // Replaces the standard check of the records when set: (table, with correction, with
  // message); false is an error named after the table.
  bool (*RoutineVerification)(TNetQoZoK* table, bool avecCorrection, bool avecMessage) = nullptr;
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;
  // The merge steps of a product table do nothing but the copy of the records (kind 1);
  // record notifications are ignored.
  [[nodiscard]] TResultat* AvantFusionTable(TCustomNetTable*, TNetParametresFusion*) override { return nullptr; }
  [[nodiscard]] TResultat* FusionnerTableGenre0(TNetParametresFusion*) override { return nullptr; }
  [[nodiscard]] TResultat* FinFusionTable(TCustomNetTable*, TNetParametresFusion*) override { return nullptr; }
  [[nodiscard]] TResultat* AppliquerNotification(std::span<const std::uint8_t>) override { return nullptr; }

  // The 8-byte header (highest ident, count); a header cut short raises
  // EExceptionLectureStream "%s : Erreur lecture entête".
  [[nodiscard]] TResultat* LireEnteteDonnee(TNetFormatter* f) override;
  // A write cut short raises EExceptionEcritureFichier "%s : Erreur écriture entête".
  [[nodiscard]] TResultat* EcrireEnteteDonnee(TNetFormatter* f) override;
  // Creation, modification or deletion by ident, between the application hooks; a record
  // that no longer exists, or a refusal of the record table, changes nothing and answers
  // the error.
  [[nodiscard]] TResultat* AppliquerCommande(TCommandeModification* commande) override;
  // Publish the table events before and after each change; before it the table registers
  // with the open transaction.
  std::int32_t AvantModificationArticle(std::int32_t genre, std::uint32_t numero, const void* tampon) override;
  std::int32_t ApresModificationArticle(std::int32_t genre, std::uint32_t numero) override;
  void EcrireArticleDansFichier(std::int32_t genre, std::uint32_t numero) override { Journaliser(genre, numero); }
  // Nothing while the base is local or reading its files. With immediate writing, the
  // change's command goes to the innermost transaction, or is appended at once: a failed
  // append raises EExceptionEcritureFichier (the base stays modified).
  void Journaliser(std::int32_t genre, std::uint32_t numero);

 private:
  // Someone asked for the table's topic and the base publishes.
  bool Publiee() const;
};

}  // namespace brevanor
