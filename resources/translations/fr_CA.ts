<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>DataLogTable</name>
    <message>
        <location filename="../../qml/Components/DataLogTable.qml" line="+57"/>
        <source>Unit ID</source>
        <translation>ID de l&apos;unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run Time</source>
        <translation>Temps de marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data2</source>
        <translation>Donnée2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data3</source>
        <translation>Donnée3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data4</source>
        <translation>Donnée4</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End:  </source>
        <translation>Fin :  </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Type Filter</source>
        <translation>Filtre par type d&apos;événement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Product Filter</source>
        <translation>Filtre par produit</translation>
    </message>
</context>
<context>
    <name>DateTime_c</name>
    <message>
        <location filename="../../src/app/core/DateTime.cpp" line="+17"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>EventLogExport</name>
    <message>
        <location filename="../../qml/Components/EventLogExport.js" line="+25"/>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SUCCESS </source>
        <translation>RÉUSSITE </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting the Event Log was Successful</source>
        <translation>Le journal des événements a été exporté avec succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FAILURE! </source>
        <translation>ÉCHEC ! </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting the Event Log Failed</source>
        <translation>L&apos;exportation du journal des événements a échoué</translation>
    </message>
</context>
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <location filename="../../qml/Components/FullScreenDialogBox.qml" line="+114"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <location filename="../../qml/Components/FullScreenPopup.qml" line="+58"/>
        <location line="+42"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HistoryLogTable</name>
    <message>
        <location filename="../../qml/Components/HistoryLogTable.qml" line="+36"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <location filename="../../src/app/core/Locale.cpp" line="+34"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <location filename="../../qml/Components/MessageDialogWTimeOut.qml" line="+9"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Values Modified!</source>
        <translation>Valeurs modifiées!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <location filename="../../qml/Components/MyKeyboardEntry.qml" line="+116"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <location filename="../../qml/Components/NumberPad.qml" line="+115"/>
        <source>0 (Off), </source>
        <translation>0 (arrêt), </translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>PasswordKeypad</name>
    <message>
        <location filename="../../qml/Components/PasswordKeypad.qml" line="+88"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <location filename="../../qml/Components/ScreenNavigationHeader.qml" line="+14"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <location filename="../../qml/Components/TextInputWNumberPad.qml" line="+31"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <location filename="../../qml/ui.qml" line="+379"/>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>WATER PUMP ERROR: </source>
        <translation>ERREUR DE POMPE À EAU : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BREW ERROR: </source>
        <translation>ERREUR D’INFUSION : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SWIPER ERROR: </source>
        <translation>ERREUR DU RACLEUR : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PISTON ERROR: </source>
        <translation>ERREUR DU PISTON : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cleaner low</source>
        <translation>Nettoyant bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please have cleaner available</source>
        <translation>Prévoyez du nettoyant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please refill cleaner</source>
        <translation>Remplissez le nettoyant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Clean remaining</source>
        <translation>nettoyage restant</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>Cleans remaining</source>
        <translation>nettoyages restants</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cleaner Invalid</source>
        <translation>Nettoyant non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drain cleaner</source>
        <translation>Videz le nettoyant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner out</source>
        <translation>Plus de nettoyant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>additional clean(s) remaining</source>
        <translation>nettoyage(s) supplémentaire(s) restant(s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner Empty</source>
        <translation>Nettoyant vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Nettoyant vide - Remplacez ou remplissez</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>INVALID CODE ENTERED</source>
        <translation>CODE NON VALIDE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>VÉRIFIEZ CI-DESSOUS ET RÉESSAYEZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BOISSON NON DISPONIBLE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PLEASE TRY AGAIN</source>
        <translation>VEUILLEZ RÉESSAYER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe Dispense Command</source>
        <translation>Commande de recette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>La machine ou la recette n’est pas disponible pour le moment?</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Scan to Order</source>
        <translation>Balayez pour commander</translation>
    </message>
    <message>
        <location line="+186"/>
        <location line="+5"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+6"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>FACTORY MODE</source>
        <translation>MODE USINE</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Mobile Device Order Mode</source>
        <translation>Mode commande par appareil mobile</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please Make Selections and Enter</source>
        <translation>Faites vos choix et entrez</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Code on the Mobile Device</source>
        <translation>ce code sur l’appareil mobile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your Drink Will Begin In:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Mobile Device Ordering Only</source>
        <translation>Commandes par appareil mobile seulement</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code unavailable</source>
        <translation>Code non disponible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scan this Code to Order</source>
        <translation>Balayez ce code pour commander</translation>
    </message>
</context>
<context>
    <name>uiActiveNotices</name>
    <message>
        <location filename="../../qml/uiActiveNotices.qml" line="+21"/>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cause of Alert</source>
        <translation>Cause de l&apos;alerte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Contact Name Provided</source>
        <translation>Aucun nom de contact fourni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(000)000-0000</source>
        <translation>(000)000-0000</translation>
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <location filename="../../qml/uiDateTime.qml" line="+60"/>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>US</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>12 Hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show Language Selector</source>
        <translation>Afficher le sélecteur de langue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Main Screen</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cleaning Screen</source>
        <translation>Écran de nettoyage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clock Type</source>
        <translation>Type d&apos;horloge</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <location filename="../../qml/uiEventLog.qml" line="+17"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <location filename="../../qml/uiMachineSettingsMain.qml" line="+134"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bean Hopper</source>
        <translation>Trémie à grains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grounds Bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hot And</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ambient Water</source>
        <translation>et ambiante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QUELMlink</source>
        <translation>QUELMlink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Saver</source>
        <translation>Économie d&apos;énergie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dispense</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swiper</source>
        <translation>Racleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>These settings are not available on this machine.</source>
        <translation>Ces paramètres ne sont pas disponibles sur cette machine.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <location filename="../../qml/uiMachineSettings_FactoryReset.qml" line="+18"/>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation>Avertissement - Les paramètres d&apos;usine seront rétablis et tous les paramètres personnalisés seront perdus. L&apos;application devra être redémarrée pour que les changements prennent effet.  Continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation>Avertissement - Les paramètres d&apos;usine seront rétablis et tous les paramètres personnalisés seront perdus. Un redémarrage sera nécessaire pour terminer l&apos;opération. Pendant ce temps, l&apos;écran restera noir pendant plusieurs minutes.  N&apos;ÉTEIGNEZ PAS LA MACHINE PENDANT CE TEMPS !  Continuer ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset to Factory Defaults</source>
        <translation>Rétablir les valeurs d&apos;usine</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation>Remarque : une réinitialisation usine supprime tous les paramètres et images personnalisés. Cette opération est irréversible !</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <location filename="../../qml/uiMachineSettings_ServiceInfo.qml" line="+27"/>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Veuillez utiliser les coordonnées fournies si la machine nécessite un entretien</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asset Tag Number:</source>
        <translation>Numéro d&apos;étiquette d&apos;inventaire :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training Link:</source>
        <translation>Lien de formation :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Install Date:</source>
        <translation>Date d&apos;installation :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>[Select Date]</source>
        <translation>[Choisir la date]</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Clear Install Date</source>
        <translation>Effacer la date d&apos;installation</translation>
    </message>
</context>
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <location filename="../../qml/uiMainServiceAccess.qml" line="+70"/>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Service Access</source>
        <translation>Accès service</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Software Version: </source>
        <translation>Version du logiciel : </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Machine Serial Number: </source>
        <translation>Numéro de série de la machine : </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation>Entretien préventif dû - Veuillez planifier le service</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Water Filter Due - Please replace filter</source>
        <translation>Filtre à eau dû - Veuillez remplacer le filtre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Care And Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clean Screen</source>
        <translation>Nettoyer l&apos;écran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Single Dispense</source>
        <translation>Distribution unique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(Active)</source>
        <translation>(Actif)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exiting Factory Mode</source>
        <translation>Sortie du mode usine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit Factory Mode</source>
        <translation>Quitter le mode usine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Software Package is Complete</source>
        <translation>Le paquet logiciel est terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You Can Remove the USB Drive</source>
        <translation>Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Screen Deactivated</source>
        <translation>Écran désactivé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation>Utilisez un chiffon propre et doux pour débarrasser l&apos;écran tactile de toute saleté.</translation>
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <location filename="../../qml/uiNoticeHistory.qml" line="+13"/>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <location filename="../../qml/uiService_ActiveNotices.qml" line="+28"/>
        <source>Cause of Alert</source>
        <translation>Cause de l&apos;alerte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <location filename="../../qml/uiService_EventLog.qml" line="+22"/>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <location filename="../../qml/uiService_NoticeHistory.qml" line="+29"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <location filename="../../qml/uiSetupMain.qml" line="+41"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Setup</source>
        <translation>Configuration des produits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Brand</source>
        <translation>Votre marque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vending</source>
        <translation>Vente</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hide Software</source>
        <translation>Masquer logiciel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Software</source>
        <translation>Afficher logiciel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Upgrade Notes</source>
        <translation>Notes de mise à jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide Configuration</source>
        <translation>Masquer configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Configuration</source>
        <translation>Afficher configuration</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DE LA CONFIGURATION</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DU LOGICIEL</translation>
    </message>
</context>
</TS>
