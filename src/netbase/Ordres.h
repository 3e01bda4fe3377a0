#pragma once
// Network orders: serialisable objects carrying their arguments as published parameters,
// written as a request part and a response part, and run through a behaviour.
#include <cstdint>
#include <vector>

#include "netbase/Comportements.h"
#include "netbase/Modes.h"

namespace brevanor {

class TArrayOfNumero;
class TInterlocuteur;
class TObjetException;
class TReserveOrdres;

class TOrdreReseau : public TSerializable,
                     public IComportementLocal,
                     public IComportementOrdreParDefaut,
                     public ISerialisableModeReponse,
                     public ISerialisableModeRequete {
  BV_CLASSE(TOrdreReseau)

 public:
  // The blank order that a stream fills: no interlocutor, not synchronous.
  TOrdreReseau() = default;
  // A temporary order sent through the interlocutor, else through the default one.
  explicit TOrdreReseau(TInterlocuteur* interlocuteur);
  // Hands its parameter list to its reserve when it came from one.
  ~TOrdreReseau() override;

  // Every order lives in a block of the order reserves (netbase/ReserveOrdres.h): a plain new
  // takes a block of its own, the second form one of the reserve's.
  static void* operator new(std::size_t taille);
  static void* operator new(std::size_t taille, TReserveOrdres& reserve);
  static void operator delete(void* objet) noexcept;
  static void operator delete(void* objet, TReserveOrdres& reserve) noexcept;
  // Binds an order made in a block of the reserve to it, before its construction step
  // (CreerOrdre): its parameter list is then taken from the reserve and given back to it.
  void AttacherReserve(TReserveOrdres& reserve);
  // The inherited construction; the list it made or took is the one given back at the end.
  void Construire() override;

  // Every parameter travels in the request only, with no particular mode.
  TListeParametresPublies* CreerParametres() override;
  // Written and read only through a mode; without one, the stream error.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;

  // The order's own work; nil means success.
  virtual TResultat* Traiter() = 0;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  virtual void AvantTraiter() {}
  virtual void ApresTraiter() {}
  // Runs the order through the behaviour (nil: the default behaviour).
  virtual TResultat* Executer(TComportement comportement = nullptr);
  // A second processing hook; nothing by default.
  virtual TResultat* TraiterReponse() { return nullptr; }

  // Before-hook, Traiter, after-hook; the result is kept and returned.
  TResultat* TraiterLocalement();
  TResultat* TraiterLocalement(TObject*) override { return TraiterLocalement(); }
  // Hands the order to its interlocutor; without one, an error naming the order's class.
  TResultat* Envoyer() override;

  bool GetAvecReponse() const { return AvecReponse; }
  void SetAvecReponse(bool v) { AvecReponse = v; }
  bool GetSynchrone() const { return Synchrone; }
  void SetSynchrone(bool v) { Synchrone = v; }
  // The result of the last processing or of the last response read. One read with a
  // response belongs to the order: freed with it, or with the next response read.
  TResultat* GetResultat() const { return Resultat; }
  TInterlocuteur* GetInterlocuteur() const { return Interlocuteur; }

  TListeParametresPubliesReseau* ParametresReseau() const {
    return static_cast<TListeParametresPubliesReseau*>(Parametres.get());
  }
  TParametrePublieReseau* ParametreReseau(std::int32_t n) const {
    return Parametres != nullptr ? ParametresReseau()->ParametreReseau(n) : nullptr;
  }

  // Typed accessors of object parameters: nil when empty, the invalid conversion
  // (platform::EConversionInvalide) for an object of another class; a setter stores the object
  // as the parameter's value.
  template <class T>
  T* GetObjetParametre(std::int32_t n) const {
    TObject* o = Param<TParametreObject>(n)->GetValeur();
    if (o == nullptr) return nullptr;
    auto* t = dynamic_cast<T*>(o);
    if (t == nullptr) ErreurConversionParametre();
    return t;
  }
  void SetObjetParametre(std::int32_t n, TObject* o) { Param<TParametreObject>(n)->SetValeur(o); }
  TErreur* GetErreurParametre(std::int32_t n) const { return GetObjetParametre<TErreur>(n); }
  void SetErreurParametre(std::int32_t n, TErreur* e) { SetObjetParametre(n, e); }
  // An exception carried as an object (netbase/OrdreDeclencherException.h).
  TObjetException* GetExceptionParametre(std::int32_t n) const;
  void SetExceptionParametre(std::int32_t n, TObjetException* e);
  // The array of record numbers an array order carries.
  TArrayOfNumero* GetTableauNumerosParametre(std::int32_t n) const;
  void SetTableauNumerosParametre(std::int32_t n, TArrayOfNumero* t);

 protected:
  bool AvecReponse = true;
  bool Synchrone = false;
  TResultat* Resultat = nullptr;  // not owned, unless it is ResultatLu
  TPossede<TResultat> ResultatLu;  // the result of the last response read
  TInterlocuteur* Interlocuteur = nullptr;

  TListeParametresPublies* ParametresRepris() override;
  // Gives the room of a list of the order to its reserve (an order of a class of its own does
  // it in its destructor); nothing for an order that came from none.
  void RendreNumeros(std::vector<std::uint32_t>& numeros) noexcept;

 private:
  void CreerParametresSiAbsents();
  [[noreturn]] static void ErreurConversionParametre();

  void* BlocReserve = nullptr;  // the order's own address when it came from a reserve
  const TClasse* ClasseReserve = nullptr;
  TListeParametresPublies* ListeConstruite = nullptr;  // not owned: the list made with the order
};

// An order that expects no response and whose sender does not wait.
class TCommandeReseau : public TOrdreReseau {
  BV_CLASSE(TCommandeReseau)

 public:
  TCommandeReseau() = default;
  explicit TCommandeReseau(TInterlocuteur* interlocuteur);
  // With the notifications interlocutor, which nothing sets: the default one is taken.
  struct ParDefaut {};
  explicit TCommandeReseau(ParDefaut);
};

// A broadcastable order: Diffuser sends it only through an interlocutor whose behaviour
// is exactly the asynchronous one.
class TNotificationReseau : public TOrdreReseau, public IComportementAsynchrone {
  BV_CLASSE(TNotificationReseau)

 public:
  using TOrdreReseau::TOrdreReseau;
  virtual TResultat* Diffuser();
  TResultat* EnvoyerAsynchrone(TObject*) override { return Diffuser(); }
};

// Reads an order written whole; only a network order is built.
TOrdreReseau* LireOrdre(IFormatter* formatter);

void InitialiserOrdres();

}  // namespace brevanor
