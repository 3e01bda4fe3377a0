#pragma once
// The sending of a base to the assistance service in the running program: the message filled
// from the installation and the current base, the dialog, the base saved, copied and zipped as
// the user chose, and the mail handed to the mail services (ReglagesCourrier.h) with the
// stored settings.
#include <string>

#include "admin/bases/CourrierAssistance.h"

namespace brevanor {

class TApplicationClientServeur;

// The program's side of the sending, over the application object: the dialog on the message
// (its modal result 1 sends), the current base, the questions and the waiting window.
class TApplicationAssistanceProgramme : public IApplicationAssistance {
 public:
  TApplicationAssistanceProgramme(TApplicationClientServeur& application, std::string preselection)
      : Application(application), Preselection(std::move(preselection)) {}
  ~TApplicationAssistanceProgramme() override;
  bool AfficherDialogue(TCourrierAssistance& courrier) override;
  std::string CheminBaseCourante() const override;
  bool BaseCouranteModifiee() const override;
  bool EnregistrerBaseCourante() override;
  bool CopierBaseCourante(const std::filesystem::path& copie) override;
  bool Demander(const std::string& texte) override;
  void Signaler(const std::string& texte, bool erreur) override;
  void AfficherAttente(const std::string& texte) override;
  void MasquerAttente() override;

 private:
  TApplicationClientServeur& Application;
  std::string Preselection;
  struct TAttente;
  TAttente* Attente = nullptr;
};

// The message of a new sending: the installation's customer reference ("ReferenceClient" of
// the installation settings), the program's version and the distributor's support address,
// the current base's file, main establishment and version.
void InitialiserCourrierProgramme(TApplicationClientServeur& application, TCourrierAssistance& courrier);
TTextesAssistance TextesAssistanceProgramme(TApplicationClientServeur& application, const TCourrierAssistance& courrier);

// The whole sending, on a copy of the current base the caller wrote (empty: none). True when
// the mail went.
[[nodiscard]] bool EnvoyerBaseAssistanceProgramme(TApplicationClientServeur& application, const std::string& copie);

}  // namespace brevanor
