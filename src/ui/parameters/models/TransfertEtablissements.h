#pragma once
// The transfer between the two schools of a base without a window: everything of the source
// school (its GEP divisions, groups, subjects, teachers and services, its classes) moved into
// the destination, then the source deleted, so that the base holds one school again, the
// destination as the main one. The seven steps run in one base transaction: a record whose
// move is refused is merged into the destination's record of the same key (or deleted) as
// each step says; any other refusal rolls the whole transfer back and is shown. Also the
// choice of the school kept when the two are merged before an import.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultatParCode;

// What the choice of the school kept asks of the windows.
class IConfirmationEtablissementAConserver {
 public:
  virtual ~IConfirmationEtablissementAConserver() = default;
  // The confirmation box with check boxes (caption, text, options with their ticks, read back);
  // its modal result, 1 when validated.
  virtual int Confirmer(const std::string& titre, const std::string& texte,
                        std::vector<std::pair<std::string, bool>>& options) = 0;
};

class TTransfertEtablissements {
 public:
  // Nothing is owned; the base is the current base of the context.
  explicit TTransfertEtablissements(TContexteApplication& contexte);
  virtual ~TTransfertEtablissements() = default;

  // The yes/no question "WinTransfertEtablissementConfirmer" (the first source's name, the
  // destination's); on Yes the seven steps in one transaction. True when the transfer was
  // made; false on No (nothing changed) and after a refusal (rolled back whole, shown).
  bool TransfererEtablissement(std::uint32_t destination, const std::vector<std::uint32_t>& sources);
  // The two schools offered ("%s %s - %s": kind, name, national number; the main one ticked);
  // true when validated, the destination the ticked school (else the second one), the source
  // the other. False when either school is missing or the box is not validated.
  bool ChoisirEtablissementAConserver(IConfirmationEtablissementAConserver& confirmation, std::uint32_t& destination,
                                      std::vector<std::uint32_t>& sources);
  // From the identity page showing a school: the other school is the destination.
  static bool SensDepuisPage(TNetBase* base, std::uint32_t etablissementAffiche, std::uint32_t& destination,
                             std::vector<std::uint32_t>& sources);

  // The text of the last refusal (empty when none).
  std::string Refus;

 protected:
  // The steps, in this order; each answers false on a refusal that rolls the transfer back (its
  // text given to Refuser). Every step walks its records on a list taken first.
  virtual bool TransfererDivisionsGEP();
  virtual bool TransfererGroupesGEP();
  virtual bool TransfererMatieresGEP();
  virtual bool TransfererProfesseursGEP();
  virtual bool SupprimerServicesGEP();
  virtual bool TransfererClasses();
  virtual bool TransfererEtablissements();
  // Records the refusal's text (the result freed); false.
  bool Refuser(TResultatParCode* resultat);
  bool EstSource(std::uint32_t etablissement) const;

  TContexteApplication& Contexte;
  TNetBase* Base = nullptr;
  std::uint32_t Destination = 0;
  std::vector<std::uint32_t> Sources;
};

}  // namespace brevanor
