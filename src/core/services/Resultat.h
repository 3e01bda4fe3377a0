#pragma once
// Results and errors: an operation answers nil on success or a result to report; results
// nest as a tree; exceptions carry them across a raise.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/services/Arbre.h"
#include "core/services/Serialisable.h"

namespace brevanor {

struct IResultat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string Message() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
};

// A result: a node of a tree of results (through its node delegate), created temporary.
class TResultat : public TSerializable, public IResultat {
  BV_CLASSE(TResultat)

 public:
  explicit TResultat(bool temporaire = true) : TSerializable(temporaire, nullptr) {}
  ~TResultat() override;
  void Construire() override;
  void AvantDestruction() override;

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  std::string Message() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  // Raises EResultat carrying this result.
  [[noreturn]] virtual void Lever();

  // Attaches a result (not nil) as a child, detached from any former parent first.
  void AjouterResultat(TResultat* resultat);
  INoeud* Noeud() { return Delegue.get(); }
  std::int32_t NombreResultats() { return Delegue != nullptr ? Delegue->NombreFils() : 0; }
  TResultat* Resultat(std::int32_t i);

 protected:
  void* InterfaceDeleguee(const TGUID& iid) override;

  TPossede<TDelegueNoeud> Delegue;
};

// A failure with its message (the published string "LeMessage", index 0).
class TErreur : public TResultat {
 public:
  BV_CLASSE(TErreur)

 public:
  TErreur() = default;
  explicit TErreur(std::string message) : Texte(std::move(message)) {}
  void Construire() override;

  std::string Message() override { return GetChaine(0); }
  bool EstErreur() override { return true; }
  std::string GetLeMessage() const { return GetChaine(0); }
  void SetLeMessage(std::string v) { SetChaine(0, std::move(v)); }

  // Gathers the error under the collecting result: nothing when the error is nil; when the
  // variable holds nil, a new TErreur with the message is made first.
  static void AjouterA(TResultat* erreur, TResultat*& collecte, std::string_view message);

 private:
  std::string Texte;  // the message given at creation
};

// The failure that means the processing under way must stop.
class TErreurAnnulation : public TErreur {
  BV_CLASSE(TErreurAnnulation)

 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// An error with eight status flags.
class TErreurStatut : public TErreur {
  BV_CLASSE(TErreurStatut)

 public:
  TErreurStatut() = default;
  TErreurStatut(std::string message, std::uint8_t statut) : TErreur(std::move(message)), Statut(statut) {}

  // Nil for nil. Otherwise a new error of the status given, whose message is the translated
  // text of the database system's error (key "TErreurStatutErreurDepuisSystemeBaseDeDonnees");
  // the error given is freed and its own message dropped.
  [[nodiscard]] static TErreurStatut* DepuisErreur(TErreur* erreur, std::uint8_t statut);

  std::uint8_t GetStatut() const { return Statut; }
  bool AvecErreur() const { return (Statut & 0x04) != 0; }
  bool AvecAvertissement() const { return (Statut & 0x08) != 0; }
  bool EstAnnulation() override { return (Statut & 0x10) != 0; }
  bool AvecIndicateur5() const { return (Statut & 0x20) != 0; }
  bool ATracer() const { return (Statut & 0xC0) != 0; }
  bool AAfficher() const { return (Statut & 0x80) != 0; }

 private:
  std::uint8_t Statut = 0;
};

// Raised by a result itself; holds it by a counted reference.
class EResultat : public std::runtime_error {
 public:
  explicit EResultat(IResultat* resultat);
  IResultat* GetResultat() const { return Resultat.Get(); }
  // The carried result as an object (only when it can itself be written as one).
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s);
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s);
  bool EstSerialisable() const;

 private:
  TRef<IResultat> Resultat;
};

// Base of the exceptions of the file, stream and base layer; carries a result (not owned:
// results are temporary objects).
class EExceptionErreur : public std::runtime_error {
 public:
  explicit EExceptionErreur(TResultat* resultat);
  TResultat* GetResultat() const { return Resultat; }

 private:
  TResultat* Resultat = nullptr;
};

class EExceptionNet : public EExceptionErreur {
 public:
  using EExceptionErreur::EExceptionErreur;
};

#define BV_EXCEPTION_NET(E)                  \
  class E : public EExceptionNet {           \
   public:                                   \
    using EExceptionNet::EExceptionNet;      \
  };

BV_EXCEPTION_NET(EExceptionAbandonUtilisateur)
BV_EXCEPTION_NET(EExceptionControlePostLecture)
BV_EXCEPTION_NET(EExceptionDeserializationNetDonnee)
BV_EXCEPTION_NET(EExceptionSerializationNetDonnee)
BV_EXCEPTION_NET(EExceptionEcritureFichier)
BV_EXCEPTION_NET(EExceptionFichierManquant)
BV_EXCEPTION_NET(EExceptionFormatFichierInconnu)
BV_EXCEPTION_NET(EExceptionLectureFichier)
BV_EXCEPTION_NET(EExceptionLectureStream)
BV_EXCEPTION_NET(EExceptionVerrouillageFichier)

class EExceptionAbandonLecture : public EExceptionNet {
 public:
  // Reason 7: the reading failed on the error that the exception carries.
  EExceptionAbandonLecture(std::uint8_t raison, TResultat* erreur) : EExceptionNet(erreur), Raison(raison) {}
  std::uint8_t GetRaison() const { return Raison; }

 private:
  std::uint8_t Raison;
};

class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
 public:
  EExceptionAbandonPourRecuperationBackup(std::string fichier, TResultat* resultat)
      : EExceptionNet(resultat), Fichier(std::move(fichier)) {}
  const std::string& GetFichier() const { return Fichier; }

 private:
  std::string Fichier;
};

void InitialiserResultat();

}  // namespace brevanor
