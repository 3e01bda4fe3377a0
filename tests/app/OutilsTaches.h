#pragma once
// What the tests of the automatic tasks share: a stand-in for the current base (its file,
// its bytes, its settings and the questions it is asked), a fixed clock the test moves, and
// dates built from a day and a time.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application/TachesAutomatiques.h"
#include "platform/Dates.h"

namespace brevanor::test {

inline double DateEtHeure(int annee, int mois, int jour, int heure, int minute) {
  return platform::EncoderDate(annee, mois, jour) + (heure * 60 + minute) / 1440.0;
}

inline std::string LireTout(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void EcrireTout(const std::filesystem::path& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

// A clock the test sets, and the environment of tasks that reads it (manual timers).
struct THorlogeEssai {
  double Maintenant = 0;
  TEnvironnementTaches Environnement() {
    return TEnvironnementTaches{[this] { return Maintenant; }, {}};
  }
};

class TBaseTachesEssai : public IBaseTaches {
 public:
  bool BasePrincipaleCourante() const override { return Principale; }
  std::string NomFichierBaseCourante() const override { return Fichier; }
  bool SessionTravailOuverte() const override { return Session; }
  bool AccesConsultation() const override { return Consultation; }
  bool TransactionOuverte() const override { return Transaction; }
  std::string ContenuBase() override {
    if (AvantContenu) AvantContenu();
    if (EchecContenu) throw std::runtime_error("Disque plein");
    return Contenu;
  }
  TypeParametresSauvegarde ParametresSauvegarde() const override { return Sauvegarde; }
  TypeParametresArchivage ParametresArchivage() const override { return Archivage; }
  bool EnregistrerParametresSauvegarde(const TypeParametresSauvegarde& p) override {
    Sauvegarde = p;
    ++OrdresSauvegarde;
    return true;
  }
  bool EnregistrerParametresArchivage(const TypeParametresArchivage& p) override {
    Archivage = p;
    return true;
  }
  bool Confirmer(const std::string& texte) override {
    Questions.push_back(texte);
    return Reponse;
  }
  void Signaler(const std::string& texte) override { Messages.push_back(texte); }

  bool Principale = true;
  bool Session = true;
  bool Consultation = false;
  bool Transaction = false;
  bool EchecContenu = false;
  bool Reponse = true;
  std::string Fichier;
  std::string Contenu = "contenu de la base";
  std::function<void()> AvantContenu;
  TypeParametresSauvegarde Sauvegarde;
  TypeParametresArchivage Archivage;
  int OrdresSauvegarde = 0;
  std::vector<std::string> Questions;
  std::vector<std::string> Messages;
};

}  // namespace brevanor::test
