/*
 * Turns a typed name into an identification: the base is searched for people of that name, and a
 * window asks which one is meant only when the search finds some. A default result means that
 * nobody was found, and Choisi carries the number picked. One stateless instance, built on first
 * use, serves every caller by reference.
 */
#include "meetings/ui/councils/SaisiePersonnesKit.h"

#include <QApplication>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/CasesACocher.h"
#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "model/councils/ParticipantsConseil.h"
#include "ui/coursedialogs/models/ListesElevesSelection.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

struct TServicesSaisieKit : IServicesSaisiePersonnes {
  TIdentificationSaisie IdentifierEleve(TNetBase* base, const std::string& nom) override {
    const std::vector<std::uint32_t> eleves = ElevesDeNom(base, nom);
    if (eleves.empty()) return {};
    // The list's size stands for no box checked, as it is never a valid index.
    std::size_t coche = eleves.size();
    TReglesCasesACocher r;
    for (const std::uint32_t e : eleves)
      r.Libelles.push_back(TParticipantConseil::GetNom(base, GPC_Eleve, e) + " " +
                           TParticipantConseil::GetPrenom(base, GPC_Eleve, e));
    // Clicking the checked box unchecks it and clicking another moves the check, so at most one is
    // set.
    r.Cliquer = [&](std::size_t i) { coche = coche == i ? eleves.size() : i; };
    r.Coche = [&](std::size_t i) { return coche == i; };
    r.Validable = [] { return true; };
    if (!ChoisirParCases("FicEdPrsRubEleveConseil", std::move(r))) return {.Annulee = true};
    // With no box checked Choisi is 0, which differs from Annulee: the window was validated.
    return {.Choisi = coche < eleves.size() ? eleves[coche] : 0};
  }
  TIdentificationSaisie IdentifierResponsable(TNetBase* base, const std::string& nom, std::uint32_t civilite) override {
    const std::vector<std::uint32_t> h = HomonymesResponsable(base, nom, "", civilite);
    if (h.empty()) return {};
    return {.Choisi = ServicesFichesResponsables().IdentifierResponsable(base, nom, "", civilite, h)};
  }
  void Refus() override {
    QApplication::beep();
    (void)AfficherMessage(true, TraduireOuCle("FicEdPrsNomDansLste"), "", 3, MDBOk);
  }
};

}  // namespace

IServicesSaisiePersonnes& ServicesSaisiePersonnesKit() {
  static TServicesSaisieKit services;
  return services;
}

}  // namespace brevanor
