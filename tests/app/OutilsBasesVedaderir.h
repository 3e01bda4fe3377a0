#pragma once
// The single-user edition's base objects in the tests: an application whose bases are the
// single-user ones, its questions scripted (the context's message hook) and its windows
// faked (the open-mode confirmation, the recovery window, the save dialog), over a folder
// of the test's own.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsApplication.h"
#include "app/application/BasesVedaderir.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::test {

class TApplicationBasesEssai : public TApplicationEssai {
 public:
  using TApplicationEssai::TApplicationEssai;
  // The users' subsystem the test gives (none: every check passes).
  IConnexionApplication* Connexion() const override { return ConnexionEssai; }
  IConnexionApplication* ConnexionEssai = nullptr;
  // The access options every new base object starts with (as a base's settings give them).
  TOptionsAccesBase OptionsAccesNouvellesBases;

 protected:
  TNetBase* CreerBase(std::int32_t numero) override {
    auto* base = Creer<TWinNetBaseVedaderir>(&Contexte(), numero);
    DefinirOptionsAccesBase(base->Infos(), OptionsAccesNouvellesBases);
    return base;
  }
};

// The windows of the base object: each call noted, each answer from its script (No when
// the script is empty).
class TDialoguesBaseEssai : public IDialoguesBase {
 public:
  struct TAppel {
    std::string Quoi, Fichier, Copie;
    double Date = 0, DateCopie = 0;
  };
  int ConfirmerModeOuverture(const std::string& fichier, double date) override {
    Appels.push_back({"confirmation", fichier, {}, date, 0});
    return Reponse();
  }
  int ProposerRecuperation(const std::string& fichier, double date, const std::string& copie,
                           double dateCopie) override {
    Appels.push_back({"recuperation", fichier, copie, date, dateCopie});
    return Reponse();
  }
  bool DemanderNomEnregistrement(const std::string& propose, std::string& nom) override {
    Appels.push_back({"enregistrer", propose, {}, 0, 0});
    if (Noms.empty()) return false;
    nom = Noms.front();
    Noms.pop_front();
    return !nom.empty();
  }
  int Reponse() {
    if (Reponses.empty()) return 7;
    const int r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  std::vector<TAppel> Appels;
  std::deque<int> Reponses;
  std::deque<std::string> Noms;
};

// A scripted message: its text, kind and buttons.
struct TMessageBaseEssai {
  std::string Texte;
  std::uint8_t Genre = 0, Boutons = 0;
};

class BasesVedaderir : public ::testing::Test {
 protected:
  void SetUp() override {
    auto d = std::make_unique<TDialoguesBaseEssai>();
    dialogues = d.get();
    application.DefinirDialoguesBase(std::move(d));
    DialoguesDonnees(application.Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t genre,
                                                                        std::uint8_t boutons) {
      messages.push_back({texte, genre, boutons});
      if (reponses.empty()) return (boutons & 8) != 0 ? 1 : 7;
      const int r = reponses.front();
      reponses.pop_front();
      return r;
    };
    application.Contexte().DefinirNumeroBaseCourante(0);
  }
  std::string Chemin(const std::string& nom = "Lycee.ZOK") const { return (dossier.Chemin / nom).string(); }
  TWinNetBaseVedaderir* Base() { return dynamic_cast<TWinNetBaseVedaderir*>(BaseParNumero(0)); }

  TDossierEssai dossier;
  TApplicationBasesEssai application{dossier.Texte()};
  TDialoguesBaseEssai* dialogues = nullptr;
  std::vector<TMessageBaseEssai> messages;
  std::deque<int> reponses;
};

}  // namespace brevanor::test
