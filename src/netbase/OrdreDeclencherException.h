#pragma once
// Exceptions as objects that travel, and the order that raises the error it carries where
// it runs.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "netbase/Ordres.h"

namespace brevanor {

// What an exception carrying a database result answers: that result, as a new object.
struct IErreurADeclencher : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5A50F28E-6841-4858-A813-D02405ED1A5F}");
  virtual TResultat* ResultatParCode() = 0;
};

// An exception as a serialisable object: its message and help context.
class TObjetException : public TCustomSerializable {
  BV_CLASSE(TObjetException)

 public:
  TObjetException() = default;
  explicit TObjetException(std::string message, std::int32_t contexteAide = 0)
      : Message(std::move(message)), ContexteAide(contexteAide) {}
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  const std::string& GetMessage() const { return Message; }
  std::int32_t GetContexteAide() const { return ContexteAide; }

 protected:
  std::string Message;
  std::int32_t ContexteAide = 0;
};

// What is thrown for an exception object: it owns the object.
class EObjetException : public std::runtime_error {
 public:
  explicit EObjetException(TObjetException* objet);
  TObjetException* GetObjet() const { return Objet.get(); }

 private:
  std::shared_ptr<TObjetException> Objet;
};

// Raises, where it runs, the error it carries: ErreurPourException (parameter 0), or the
// database result of ExceptionSerialisable (parameter 1) when that exception carries one.
// Both parameters travel in the request and in the response.
class TOrdreDeclencherException : public TCommandeReseau {
  BV_CLASSE(TOrdreDeclencherException)

 public:
  using TCommandeReseau::TCommandeReseau;
  TListeParametresPublies* CreerParametres() override;
  [[noreturn]] TResultat* Traiter() override;
  [[noreturn]] TResultat* TraiterReponse() override;
  virtual TResultat* ErreurADeclencher();

  TErreur* GetErreurPourException() const { return GetErreurParametre(0); }
  void SetErreurPourException(TErreur* e) { SetErreurParametre(0, e); }
  TObjetException* GetExceptionSerialisable() const { return GetExceptionParametre(1); }
  void SetExceptionSerialisable(TObjetException* e) { SetExceptionParametre(1, e); }

 private:
  [[noreturn]] void Declencher();
};

void InitialiserOrdreDeclencherException();

}  // namespace brevanor
