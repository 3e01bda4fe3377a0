#pragma once
// The common commands of the File, exchange and assistance menus in the running program: the
// application's slots hand the new school year, the new empty base, the column import, the
// exports, the commands on one establishment, the update and the sending of a base to the
// assistance service to their routines (admin/bases/CommandesMenus.h, through
// PontCommandesProgramme.h) over the current base and its login; the routines end in the
// objects the slots held before, which keep every other command. The module that installs
// them also makes the new school year's window the school-year page's dialog.
#include <memory>
#include <span>

#include "app/application/menus/CommandesCommunes.h"

namespace brevanor {

class TApplicationClientServeur;
struct TModule;

// The routines of the new school year after an old base was opened, and of the new empty
// base, over the application object (its current base, its login, the program's windows).
[[nodiscard]] bool NouvelleAnneeScolaireProgramme(TApplicationClientServeur& application);
[[nodiscard]] bool NouvelleBaseVideProgramme(TApplicationClientServeur& application);

// What the wrappers of the slots share: the object installed before (kept, and given back when
// the module stops) and the application object they work for.
template <class I>
class TEnveloppeSlot : public I {
 public:
  TEnveloppeSlot(TApplicationClientServeur& application, std::unique_ptr<I> installe);
  ~TEnveloppeSlot() override;
  TEnveloppeSlot(const TEnveloppeSlot&) = delete;
  TEnveloppeSlot& operator=(const TEnveloppeSlot&) = delete;
  // The slot installed before.
  std::unique_ptr<I> Installe;

 protected:
  TApplicationClientServeur& Application;
};

// The common commands slot: the new school year, the new empty base, the archives, the search
// for bases, the conversion of an older base and the merge with another base through their
// routines; every other command is the
// one installed before.
class TCommandesCommunesProgramme : public TEnveloppeSlot<ICommandesCommunes> {
 public:
  using TEnveloppeSlot::TEnveloppeSlot;
  bool NouvelleAnneeScolaire(const TCommandeMenu& c) override;
  bool CreerBaseVide(const TCommandeMenu& c) override;
  // The archives and the search of a drive, through the archive windows.
  bool RecupererArchive(const TCommandeMenu& c) override;
  bool ArchiverBase(const TCommandeMenu& c) override;
  bool RechercherBase(const TCommandeMenu& c) override;
  // "Convertir une base ...": an older base poured into a new base of a new grid.
  bool ConvertirBase(const TCommandeMenu& c) override;
  // "Fusionner avec ...": the merge of another base file into the current base.
  bool FusionnerBase(const TCommandeMenu& c) override;
  bool ChangerMotDePasse(const TCommandeMenu& c) override { return Installe->ChangerMotDePasse(c); }
  bool ModifierIdentifiant(const TCommandeMenu& c) override { return Installe->ModifierIdentifiant(c); }
  bool AdministrerUtilisateurs(const TCommandeMenu& c) override { return Installe->AdministrerUtilisateurs(c); }
};

// The column slot: the import refused to a login that does not write, then the one installed
// before on a file (Tag 1) or the clipboard (Tag 2), other Tags nothing; the exports to KLUDA
// the same way (Tags 0 to 2).
class TColonnesProgramme : public TEnveloppeSlot<ICommandesColonnes> {
 public:
  using TEnveloppeSlot::TEnveloppeSlot;
  bool ImporterEnColonnes(const TCommandeMenu& c) override;
  bool ExporterEnColonnes(const TCommandeMenu& c) override { return Installe->ExporterEnColonnes(c); }
  bool ExporterKLUDA(const TCommandeMenu& c) override;
};

// The exchange slot: the commands on one establishment have it chosen first (the main one
// with a single establishment; for the all-establishments item the two merged first) and
// reach the one installed before with it (`TCommandeMenu::Etablissement`); the GEP export with
// the assistant is refused on steps that are neither an hour nor half an hour; the exports by
// Tag keep the Tags 1, 3, 4 and 10.
class TEchangesProgramme : public TEnveloppeSlot<ICommandesEchanges> {
 public:
  using TEnveloppeSlot::TEnveloppeSlot;
  bool ConstruireBaseGEP(const TCommandeMenu& c) override { return Installe->ConstruireBaseGEP(c); }
  bool ImporterDeuxiemeBaseGEP(const TCommandeMenu& c) override { return Installe->ImporterDeuxiemeBaseGEP(c); }
  bool MettreAJourEnseignantsGEP(const TCommandeMenu& c) override;
  bool ImporterNouveauxElevesGEP(const TCommandeMenu& c) override;
  bool MettreAJourElevesGEP(const TCommandeMenu& c) override;
  bool EtablirCorrespondancesGEP(const TCommandeMenu& c) override;
  bool ImporterDonneesGEP(const TCommandeMenu& c) override { return Installe->ImporterDonneesGEP(c); }
  bool ExporterGEPAssistant(const TCommandeMenu& c) override;
  bool ExporterGEP(const TCommandeMenu& c) override;
  bool ConstruireBaseSTS(const TCommandeMenu& c) override { return Installe->ConstruireBaseSTS(c); }
  bool ImporterDeuxiemeBaseSCONET(const TCommandeMenu& c) override { return Installe->ImporterDeuxiemeBaseSCONET(c); }
  bool ImporterEnseignantsSTS(const TCommandeMenu& c) override { return Installe->ImporterEnseignantsSTS(c); }
  bool ImporterElevesSCONET(const TCommandeMenu& c) override { return Installe->ImporterElevesSCONET(c); }
  bool EtablirCorrespondancesSCONET(const TCommandeMenu& c) override;
  bool ExporterSTSWebAssistant(const TCommandeMenu& c) override;
  bool ExporterSTSWeb(const TCommandeMenu& c) override;
  bool VisualiserSTSWeb(const TCommandeMenu& c) override { return Installe->VisualiserSTSWeb(c); }
  bool ExporterElevesSCONET(const TCommandeMenu& c) override { return Installe->ExporterElevesSCONET(c); }
  bool ExporterParGenre(const TCommandeMenu& c) override;
  bool AssistantExportMORVANE(const TCommandeMenu& c) override { return Installe->AssistantExportMORVANE(c); }
  bool ExporterMORVANE(const TCommandeMenu& c) override { return Installe->ExporterMORVANE(c); }
  bool ConfigurerExportAutoMORVANE(const TCommandeMenu& c) override { return Installe->ConfigurerExportAutoMORVANE(c); }
  bool ExporterCharlemagne(const TCommandeMenu& c) override { return Installe->ExporterCharlemagne(c); }
  bool ExporterCalendriers(const TCommandeMenu& c, const std::string& mot) override {
    return Installe->ExporterCalendriers(c, mot);
  }
};

// The communication slot: the sending of a base to the assistance service checks the stored
// mail settings, then opens its window and sends through the mail services; the update is
// refused while the base holds unsaved changes, then is the one installed before. Every other
// command is the one installed before.
class TCommunicationProgramme : public TEnveloppeSlot<ICommandesCommunication> {
 public:
  using TEnveloppeSlot::TEnveloppeSlot;
  bool MettreAJourSMS(const TCommandeMenu& c) override { return Installe->MettreAJourSMS(c); }
  bool ParametresConnexion(const TCommandeMenu& c) override { return Installe->ParametresConnexion(c); }
  bool EnvoyerBaseAssistance(const TCommandeMenu& c) override;
  bool OuvrirFAQ(const TCommandeMenu& c) override { return Installe->OuvrirFAQ(c); }
  bool TelechargerMiseAJour(const TCommandeMenu& c) override;
  bool BasculerMiseAJourAuto(const TCommandeMenu& c) override { return Installe->BasculerMiseAJourAuto(c); }
  bool ParametrerInfosDynamiques(const TCommandeMenu& c) override { return Installe->ParametrerInfosDynamiques(c); }
};

// Puts the four wrappers in front of that application object's slots (each once; a slot that
// another part set again since gets its wrapper again), and takes them out with the
// school-year page's dialog (while the module runs, the next access to the slots puts them
// back).
void InstallerCommandesCommunesProgramme(TApplicationClientServeur& application);
void RetirerCommandesCommunesProgramme(TApplicationClientServeur& application);

// The module: while it runs, the slots of every application object (and the running one's)
// keep the wrappers, taken out of each one still living when it stops, and the school-year
// page's change-of-year dialog is the new school year's window.
std::span<const TModule> ModulesCommandesCommunesUI();

}  // namespace brevanor
