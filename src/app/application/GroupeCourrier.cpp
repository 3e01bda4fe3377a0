// The mail work group "COUR": letter and SMS templates, the letters and the SMS sent. Its
// displays have no resource list.
#include "app/application/GroupesDeTravail.h"

namespace brevanor {

namespace {
namespace courrier {

constexpr TConditionAffichage EtatGroupeCourrier{"EtatGroupeCourrier", [](const IContexteAffichages& c) {
                                                   return c.Fonctionnalite("GestionCourrier") &&
                                                          AutoriseEnConsultation(c, &DroitsConsultation::AutoriserCourrierSMS);
                                                 }};
constexpr TConditionAffichage EtatSMS{"EtatSMS", [](const IContexteAffichages& c) { return c.Fonctionnalite("GestionSMS"); }};

constexpr TOngletDeclare OngletTypes{"default"};
constexpr TOngletDeclare OngletSMSEnvoyes{"", &EtatSMS};

constexpr TLigneAffichage Lignes[] = {
    {"LETSMSTYPE", "WinGroupeDeTravailEditionLettreSMSType", "LET", "WinGroupeDeTravailCourrierLettreType",
     "AffichageLettreType", "WinGroupeDeTravailCourrierLettreTypeDesc", "TFicheLettreType", nullptr, "default",
     &OngletTypes},
    {"LETSMSTYPE", {}, "SMS", "WinGroupeDeTravailCourrierSMSType", "AffichageSMSType",
     "WinGroupeDeTravailCourrierSMSTypeDesc", "TFicheAffSMSType", &EtatSMS},
    {"LET", "WinGroupeDeTravailCourrierEnvoyes", "LISTE", "WinGroupeDeTravailCourrierEnvoyeListe", "AffichageListe",
     "WinGroupeDeTravailCourrierEnvoyeListeDesc", "TFicheArchiveCourrier", nullptr, "default"},
    {"SMS", "WinGroupeDeTravailSMSEnvoyes", "LISTE", "WinGroupeDeTravailSMSEnvoyeListe", "AffichageListe",
     "WinGroupeDeTravailCourrierEnvoyeListeDesc", "TFicheAffSMSEnvoyes", nullptr, "default", &OngletSMSEnvoyes},
};

}  // namespace courrier
}  // namespace

const TDeclarationGroupe GroupeDeTravailCourrier{
    "TGroupeDeTravailCourrier",
    "WinGroupeDeTravailCourrierNom",
    "WinGroupeDeTravailCourrierNomCourt",
    12,
    {0x00F2F2FF, 0x00DADAF2, 0x00AAAAF2, 0x009999FA, 0x005555E7, 0x002525CC, 0x00080899},
    &courrier::EtatGroupeCourrier,
    courrier::Lignes,
    "ActiverGroupeDeTravail"};

}  // namespace brevanor
