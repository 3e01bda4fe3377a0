#pragma once
// The one entry point of every notice and question: AfficherMessage, its hook, the default
// procedure with its queue of message windows, and the recorder that tests install.
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace brevanor {

// Button bits.
inline constexpr std::uint8_t MDBYes = 1, MDBNo = 2, MDBCancel = 4, MDBOk = 8, MDBRetry = 16, MDBYesToAll = 64,
                              MDBNoToAll = 128;
// Modal results.
inline constexpr int mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7, mrNoToAll = 9, mrYesToAll = 10;

using TProcedureMessage = int (*)(bool demander, const std::string& texte, const std::string& titre,
                                  std::uint8_t genre, std::uint8_t boutons, QWidget* controle, int, int, int,
                                  bool afficherMaintenant);

// The hook; nil brings the default procedure back at the next call.
extern TProcedureMessage CrochetAfficherMessage;

int AfficherMessage(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                    std::uint8_t boutons, QWidget* controle = nullptr, int a = 0, int b = 0, int c = 0,
                    bool afficherMaintenant = true);
int DemanderConfirmation(const std::string& texte);
int ProcedureMessageParDefaut(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                              std::uint8_t boutons, QWidget* controle, int, int, int, bool afficherMaintenant);

// The caption word, colour and picture of a kind, and the answer without asking.
std::string MotTitreMessage(std::uint8_t genre, std::uint8_t boutons);
std::uint32_t CouleurMessage(std::uint8_t genre);
const char* ImageMessage(std::uint8_t genre);  // nil: none
int ReponseSansDemande(std::uint8_t boutons);
// The buttons of a set from left to right (modal results), the default and cancel ones.
struct TBoutonsMessage {
  std::vector<int> DeGaucheADroite;
  int ParDefaut = 0, Annulation = 0;
};
TBoutonsMessage BoutonsMessage(std::uint8_t boutons);

// Records every message put while it is installed and answers from its script (then as
// asking nothing would). Installs itself in the hook; puts the previous hook back.
struct TMessageEnregistre {
  std::uint8_t Genre, Boutons;
  std::string Titre, Texte;
};
class TEnregistreurMessages {
 public:
  TEnregistreurMessages();
  ~TEnregistreurMessages();
  std::vector<TMessageEnregistre> Messages;
  std::vector<int> Reponses;  // answers in order

 private:
  static int Procedure(bool, const std::string&, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int,
                       int, bool);
  TProcedureMessage Precedent;
  TEnregistreurMessages* PrecedentEnregistreur;
};

}  // namespace brevanor
