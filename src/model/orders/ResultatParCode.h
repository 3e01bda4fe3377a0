#pragma once
// Results by code: what database orders answer (module, code, element, sub-results), the
// routines that test, convert and gather them, and the exceptions that carry them.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "netbase/OrdreDeclencherException.h"

namespace brevanor {

inline constexpr std::uint32_t NumeroAucun = 4294967295u;

struct IResultatParCode : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E293B162-A9CA-4573-9636-2594E6819720}");
  virtual std::uint32_t GetCode() = 0;
  virtual std::uint32_t GetNumero() = 0;
  virtual std::uint32_t GetCodeSecondaire() = 0;
  virtual std::uint32_t GetCodeSecondaireSur() = 0;
  virtual bool EstCodeCommun() = 0;
  virtual bool EstCodeModule() = 0;
  virtual bool EstConteneur() = 0;
  virtual std::string EnTexteDetaille(std::int32_t indentation, bool debogueur) = 0;
  virtual std::string Message() = 0;
};

// Code (the module), CodeSecondaire (the reason) and Numero (the element) are the
// published cardinals 0, 1 and 2.
class TResultatParCode : public TResultat, public IResultatParCode {
  BV_CLASSE(TResultatParCode)

 public:
  TResultatParCode() = default;
  TResultatParCode(std::uint32_t code, std::uint32_t codeSecondaire, std::uint32_t numero, bool temporaire = true)
      : TResultat(temporaire), ValeursInitiales{code, codeSecondaire, numero} {}
  void Construire() override;

  // Code 1 over a plain result, whose message it shows.
  static TResultatParCode* CreerSurResultat(TResultat* resultat);
  // The three values of another result by code, without sub-results.
  static TResultatParCode* CreerCopie(IResultatParCode* autre, bool temporaire = true);

  std::string Message() override;
  bool EstErreur() override;
  // Raises TExceptionResultatParCode carrying this result when it is an error (the
  // inherited raise otherwise: raising never returns).
  [[noreturn]] void Lever() override;

  std::uint32_t GetCode() override { return GetCardinal(0); }
  std::uint32_t GetCodeSecondaire() override { return GetCardinal(1); }
  std::uint32_t GetNumero() override { return GetCardinal(2); }
  std::uint32_t GetCodeSecondaireSur() override;
  bool EstCodeCommun() override;
  bool EstCodeModule() override;
  bool EstConteneur() override;
  std::string EnTexteDetaille(std::int32_t indentation, bool debogueur) override;

  // Attaches a result that answers INoeud under this one.
  void AjouterSousResultat(TResultat* resultat);
  TResultat* GetResultatEnveloppe() const { return ResultatEnveloppe; }

  // Nil or not an error: true (the out value cleared). Otherwise false and the out value
  // receives the result as a result by code (itself, or a code-1 result over it).
  static bool EstSucces(TResultat* resultat, TResultatParCode** sortie = nullptr);
  // EstSucces; an error is also written to the debugger output when the option "debug" is on.
  static bool Succes(TResultat* resultat, TResultatParCode** sortie = nullptr);
  // An error goes under a container made of the three values (made when the variable is nil).
  static bool AjouterSiErreur(TResultat* resultat, TResultatParCode*& cumul, std::uint32_t code,
                              std::uint32_t codeSecondaire, std::uint32_t numero);
  static void LeverSiErreur(TResultat* resultat);

 private:
  struct TValeurs {
    std::uint32_t Code = 0;
    std::uint32_t CodeSecondaire = 0;
    std::uint32_t Numero = NumeroAucun;
  } ValeursInitiales;
  TResultat* ResultatEnveloppe = nullptr;
};

// The first error becomes the container of the following ones.
bool CumulerResultat(TResultat* resultat, TResultatParCode*& cumul);
// Attaches the result under a container made of the three values; always false.
bool AjouterResultatParCode(TResultatParCode* resultat, TResultatParCode*& cumul, std::uint32_t code,
                            std::uint32_t codeSecondaire, std::uint32_t numero);

// The light exception of a failed check inside Traiter; its message is its class name.
class TExceptionInfosResultatParCode : public std::runtime_error {
 public:
  TExceptionInfosResultatParCode(std::uint32_t codeSecondaire, std::uint32_t numero,
                                 const char* nom = "TExceptionInfosResultatParCode")
      : std::runtime_error(nom), CodeSecondaire(codeSecondaire), Numero(numero) {}
  std::uint32_t GetCodeSecondaire() const { return CodeSecondaire; }
  std::uint32_t GetNumero() const { return Numero; }

 private:
  std::uint32_t CodeSecondaire;
  std::uint32_t Numero;
};
class TExceptionInfosRPCArticleExistant : public TExceptionInfosResultatParCode {
 public:
  TExceptionInfosRPCArticleExistant(std::uint32_t c, std::uint32_t n)
      : TExceptionInfosResultatParCode(c, n, "TExceptionInfosRPCArticleExistant") {}
};
class TExceptionInfosResultatParCodeAssert : public TExceptionInfosResultatParCode {
 public:
  TExceptionInfosResultatParCodeAssert(std::uint32_t c, std::uint32_t n)
      : TExceptionInfosResultatParCode(c, n, "TExceptionInfosResultatParCodeAssert") {}
};

[[noreturn]] void LeverErreurParCode(std::uint32_t code, std::uint32_t element);
[[noreturn]] void LeverAssertionParCode(std::uint32_t code, std::uint32_t element);
TResultatParCode* ResultatDepuisException(const TExceptionInfosResultatParCode& e, std::uint32_t module);

// The exception that carries a result by code out of a local execution (thrown inside an
// EObjetException).
class TExceptionResultatParCode : public TObjetException, public IErreurADeclencher {
  BV_CLASSE(TExceptionResultatParCode)

 public:
  TExceptionResultatParCode() = default;
  // Carries a copy of the result; takes its message.
  explicit TExceptionResultatParCode(IResultatParCode* resultat);
  TExceptionResultatParCode(std::uint32_t code, std::uint32_t codeSecondaire, std::uint32_t numero,
                            std::string message);
  ~TExceptionResultatParCode() override;

  // A new result with the carried values, or a code-1 result over an error of the message.
  TResultat* ResultatParCode() override;
  TResultatParCode* GetResultat() const { return Porte.get(); }

  // The message, the help context, then the carried result as an object ("NIL": none).
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

 private:
  TPossede<TResultatParCode> Porte;  // not temporary
};

// The debug option "debug" (off by default); the debug layer sets it.
bool OptionDebug();
void DefinirOptionDebug(bool actif);

void InitialiserResultatParCode();

}  // namespace brevanor
