#pragma once
// Interlocutors (the parties that process orders), their types and the registry of
// types that keeps the default interlocutor.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "containers/ArrayTemplate.h"
#include "netbase/Comportements.h"

namespace brevanor {

class TTypeInterlocuteur;

struct ITransactionInterlocuteur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BAA3C74A-3FD2-4A1F-97B9-E88C003B84E3}");
  virtual void DebutTransaction() = 0;
  virtual void FinTransaction() = 0;
  virtual TResultat* SerialiserTransaction(IFormatter* formatter) = 0;
  virtual TResultat* ValiderTransaction() = 0;
  virtual bool EnTransaction() = 0;
};

// A data connector of an interlocutor type; it takes part in transactions through
// ITransactionInterlocuteur.
struct IConnecteurDeDonnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A9D20305-EEA0-4152-9C75-030FA288B965}");
};

class TArrayOfIConnecteurDeDonnee;

// Arrays of counted connector references, in the order they were added: a slot holds one
// reference, given back when the element is removed or the array goes. Two elements are the
// same when they are the same connector (so that removing one removes that one); the
// references travel as nothing.
struct TMethodesIConnecteurDeDonnee : TMethodesDonnees<TRef<IConnecteurDeDonnee>, TArrayOfIConnecteurDeDonnee> {
  static std::int8_t Comparer(const TRef<IConnecteurDeDonnee>& a, const TRef<IConnecteurDeDonnee>& b, std::int32_t,
                              TObject*) {
    const auto x = reinterpret_cast<std::uintptr_t>(a.Get());
    const auto y = reinterpret_cast<std::uintptr_t>(b.Get());
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  static void Ecrire(const TRef<IConnecteurDeDonnee>&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TRef<IConnecteurDeDonnee> Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return nullptr; }
  static std::string Tracer(const TRef<IConnecteurDeDonnee>&, bool, TCustomTraceur* traceur) {
    return TracerBlocElement(traceur, "IConnecteurDeDonnee", [](TCustomTraceur*) { return std::string(); });
  }
};

BV_DECLARER_TABLEAU(IConnecteurDeDonnee, TMethodesIConnecteurDeDonnee)

class TInterlocuteur : public TObjetInterfacable {
  BV_CLASSE(TInterlocuteur)

 public:
  explicit TInterlocuteur(TTypeInterlocuteur* type = nullptr) : TObjetInterfacable(nullptr, false), Type(type) {}
  // Registers the interlocutor with its type, which then owns it.
  void Construire() override;
  TTypeInterlocuteur* GetType() const { return Type; }

 protected:
  TTypeInterlocuteur* Type = nullptr;
};

class TInterlocuteurReseau : public TInterlocuteur,
                             public IComportementEnvoiRequete,
                             public IComportementAsynchrone,
                             public IComportementLocal,
                             public IInterlocuteurReseau {
  BV_CLASSE(TInterlocuteurReseau)

 public:
  TInterlocuteurReseau() = default;
  TInterlocuteurReseau(TTypeInterlocuteur* type, TObject* connexion) : TInterlocuteur(type), Connexion(connexion) {}

  // Runs the order with the stored behaviour, this interlocutor as context. Without a
  // behaviour the order cannot be sent: an error naming this class.
  TResultat* EnvoyerOrdre(TObject* ordre);

  // IComportementEnvoiRequete, IComportementAsynchrone, IComportementLocal: the order
  // must be a network order (std::bad_cast otherwise).
  TResultat* EnvoyerRequete(TObject* ordre) override;
  TResultat* EnvoyerAsynchrone(TObject* ordre) override;
  TResultat* TraiterLocalement(TObject* ordre) override;
  // IInterlocuteurReseau: passed on to the connection when it is connected.
  TResultat* EnvoyerRequete(TObject* ordre, TObject* extra) override;
  void EnvoyerAsynchrone(TObject* ordre, std::int32_t contexte) override;
  bool EstConnecte() override;

  TObject* GetConnexion() const { return Connexion; }
  TComportement GetComportement() const { return Comportement; }
  void SetComportement(TComportement c) { Comportement = c; }
  std::int32_t GetContexteAsynchrone() const { return ContexteAsynchrone; }

 protected:
  TObject* Connexion = nullptr;
  std::int32_t ContexteAsynchrone = 0;
  TComportement Comportement = nullptr;
};

// Metaclass of the interlocutor types: their virtual constructor.
class TClasseTypeInterlocuteurMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TTypeInterlocuteur* CreerType() const;
};

template <class T>
class TMetaTypeInterlocuteur : public TClasseTypeInterlocuteurMeta {
 public:
  using TClasseTypeInterlocuteurMeta::TClasseTypeInterlocuteurMeta;
  TTypeInterlocuteur* CreerType() const override { return brevanor::Creer<T>(); }
};

#define BV_CLASSE_TYPE_INTERLOCUTEUR(T)              \
 public:                                             \
  using TMeta = ::brevanor::TMetaTypeInterlocuteur<T>; \
  BV_CLASSE_META(T, TMeta)

// A kind of party: owns its interlocutors (freed with it, before its connectors are given
// back), lists its data connectors and brackets a transaction across them.
class TTypeInterlocuteur : public TObjetInterfacable, public ITransactionInterlocuteur {
  BV_CLASSE_TYPE_INTERLOCUTEUR(TTypeInterlocuteur)

 public:
  TTypeInterlocuteur() : TObjetInterfacable(nullptr, false) {}

  // The index of the interlocutor, appended unless the same object is there already.
  std::int32_t AjouterInterlocuteur(TInterlocuteur* interlocuteur);
  std::int32_t NombreInterlocuteurs() const { return static_cast<std::int32_t>(Interlocuteurs.size()); }
  TInterlocuteur* Interlocuteur(std::int32_t i) const { return Interlocuteurs.at(static_cast<std::size_t>(i)).get(); }
  // Keeps a counted reference to the connector, given back with the type.
  void AjouterConnecteur(IConnecteurDeDonnee* connecteur) { Connecteurs->Ajouter(TRef<IConnecteurDeDonnee>(connecteur)); }
  TArrayOfIConnecteurDeDonnee* GetConnecteurs() const { return Connecteurs.get(); }

  void DebutTransaction() override;
  void FinTransaction() override;
  TResultat* SerialiserTransaction(IFormatter* formatter) override;
  TResultat* ValiderTransaction() override;
  bool EnTransaction() override { return FEnTransaction; }
  IFormatter* GetTransactionSerialisee() const { return TransactionSerialisee.get(); }

 protected:
  TPossede<TArrayOfIConnecteurDeDonnee> Connecteurs = CreerPossede<TArrayOfIConnecteurDeDonnee>(32, true, false);
  std::vector<TPossede<TInterlocuteur>> Interlocuteurs;  // freed with the type
  TPossede<TBinaryFormatter> TransactionSerialisee;
  bool FEnTransaction = false;

 private:
  // Runs f on each connector that takes part in transactions, in the order they were added.
  template <class F>
  void PourChaqueTransaction(F&& f);
};

// The registry of interlocutor types (one per type class, by class name) and the default
// interlocutor that orders built without one take.
class TGestionnaireTypesInterlocuteur : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TGestionnaireTypesInterlocuteur)

 public:
  // The registered type of the class, built and registered when missing.
  static TTypeInterlocuteur* TypeDeClasse(const TClasseTypeInterlocuteurMeta& classe);
  static TTypeInterlocuteur* TrouverType(const TClasse& classe);
  static TTypeInterlocuteur* TrouverTypeParNom(std::string_view nom);
  // The interlocutor's index in its type; -1 without registry or registered type.
  static std::int32_t EnregistrerInterlocuteur(TInterlocuteur* interlocuteur);
  static TInterlocuteur* InterlocuteurParDefaut();
  // Only an interlocutor whose type is registered becomes the default one.
  static void DefinirInterlocuteurParDefaut(TInterlocuteur* interlocuteur);
  static TInterlocuteur* InterlocuteurNotifications() { return nullptr; }
  // Frees every type with its interlocutors and clears the default interlocutor.
  static void Finaliser();
};

void InitialiserInterlocuteurs();

}  // namespace brevanor
